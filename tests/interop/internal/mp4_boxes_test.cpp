/*
 * Checks the qz9_play functions by asking them for samples of MP4 files and comparing the answers
 * with packet listings from ffprobe. A Session opens the bytes of one file through a Host, which
 * counts reads and allocations and can make a chosen one fail. The first tests compare positions,
 * times and sync flags under different memory budgets and with fragmented layouts of the same
 * media. The later ones send a common series of queries through play and judge the result codes
 * and the counters of the Host.
 */
#include "support/box_session.h"
#include "support/bytes.h"
#include "support/media.h"

#include <fstream>
#include <numeric>
#include <random>

namespace vexa::test::mp4 {
namespace {

// The fields stand in the order in which probedPackets extracts them. A K as the first character
// of the flags marks a sync sample.
struct Packet {
    std::int64_t pts;
    std::int64_t dts;
    std::uint32_t size;
    std::uint64_t offset;
    std::string flags;
};

std::vector<Packet> probedPackets(std::uint32_t track) {
    std::ifstream in(mediaPath("boxes_plain." + std::to_string(track)));
    std::vector<Packet> packets;
    for (Packet p; in >> p.pts >> p.dts >> p.size >> p.offset >> p.flags;) {
        packets.push_back(p);
    }
    // With a missing or cut listing the loops over the packets would pass while comparing little
    // or nothing.
    EXPECT_GT(packets.size(), 150U);
    return packets;
}

std::string media(const std::string& name) {
    return asString(readFile(mediaPath("boxes_" + name + ".mp4")));
}

/// Every index forward, backward and at random.
std::vector<std::uint32_t> visitingOrder(std::size_t count) {
    std::vector<std::uint32_t> once(count);
    std::iota(once.begin(), once.end(), 0U);
    std::vector<std::uint32_t> order = once;
    // For a count of 3 the order is now 0 1 2 2 1 0, and the shuffled copy brings it to nine
    // visits. The shuffle has to wait until this line has used the sorted copy.
    order.insert(order.end(), once.rbegin(), once.rend());
    std::shuffle(once.begin(), once.end(), std::mt19937(1));
    order.insert(order.end(), once.begin(), once.end());
    return order;
}

/// Compares the tables with ffprobe's packets and gives the number of reads that it took.
std::uint64_t compareTables(const qz9_play_init_opt& options) {
    Session s(media("plain"), options);
    // Both tracks are in use before the first query, so the tables of both count towards the one
    // budget.
    s.use(1);
    s.use(2);
    for (const std::uint32_t track : {1U, 2U}) {
        const std::vector<Packet> packets = probedPackets(track);
        EXPECT_EQ(s.get(qz9_play_get_sample_num, track), packets.size());
        for (const std::uint32_t i : visitingOrder(packets.size())) {
            const Packet& p = packets[i];
            // Sample numbers start at 1, while i starts at 0.
            const auto info = s.get(qz9_play_get_sample_info_by_sampleno, track, i + 1, 1U);
            EXPECT_EQ(std::tuple(info.offset, info.size, std::int64_t{info.compositionOffset}, info.sync == 1),
                      std::tuple(p.offset, p.size, p.pts - p.dts, p.flags[0] == 'K'))
                << i;
            // Times in the file start at zero, so the first decode time is taken off. The query
            // then asks for the last tick of the sample: one that starts at 1000 and lasts 500 is
            // sought at 1499 and must still be reported at 1000.
            const auto time = static_cast<std::uint64_t>(p.dts - packets[0].dts);
            const auto byTime = s.sampleAt(track, time + info.duration - 1);
            EXPECT_EQ(std::pair(byTime.time, byTime.offset), std::pair(time, p.offset)) << i;
        }
    }
    return s.host.reads;
}

TEST(Mp4Boxes, SampleTablesAgreeWithFfprobeWhateverTheBudget) {
    const std::uint64_t readsWithoutBudget = compareTables({});
    // More than twice the reads shows that the budget really makes the tables be fetched again.
    // Without this check a budget that is too generous would test nothing new.
    EXPECT_GT(compareTables({100000, 10, 0, 0, 0}), 2 * readsWithoutBudget);
}

void compareFragments(const std::string& file, const qz9_play_init_opt& options) {
    // The plain file supplies the expected sample bytes and durations, because the listing gives
    // offsets that hold for that file alone.
    Session plain(media("plain"));
    Session s(file, options);
    for (const std::uint32_t track : {1U, 2U}) {
        plain.use(track);
        s.use(track);
        const std::vector<Packet> packets = probedPackets(track);
        for (const std::uint32_t i : visitingOrder(packets.size())) {
            const Packet& p = packets[i];
            const auto time = static_cast<std::uint64_t>(p.dts - packets[0].dts);
            const auto found = s.sampleAt(track, time);
            // A failed assertion leaves only this function, so the caller still goes on to the
            // next file or budget.
            ASSERT_EQ(std::tuple(found.result, found.time, found.sync == 1), std::tuple(ok, time, p.flags[0] == 'K'))
                << track << ' ' << i;
            ASSERT_EQ(std::int64_t{found.compositionOffset}, p.pts - p.dts);
            ASSERT_EQ(file.substr(found.offset, found.size), plain.host.file.substr(p.offset, p.size));
        }
        EXPECT_EQ(s.get(qz9_play_calc_track_media_duration, track, 1U),
                  plain.get(qz9_play_calc_track_media_duration, track, 0U));
    }
}

std::string withoutDecodeTimes(std::string file) {
    // Both names have four letters, so box sizes and offsets stay valid and the box becomes free
    // space that a reader skips. The times must then come from elsewhere. A chance match inside
    // the media data would be changed too and would show up as differing sample bytes.
    for (std::size_t at = 0; (at = file.find("tfdt", at)) != std::string::npos;) {
        file.replace(at, 4, "free");
    }
    return file;
}

TEST(Mp4Boxes, FragmentsGiveTheSameSamples) {
    for (const std::string name : {"indexed", "unindexed", "moof_based", "chained", "after_tables"}) {
        // ffmpeg writes presentation times into "tfra".
        for (const qz9_play_init_opt options : {qz9_play_init_opt{0, 0, 0, 0, 1}, {160000, 10, 0, 0, 1}}) {
            SCOPED_TRACE(name + " under a budget of " + std::to_string(options.memoryTotal));
            compareFragments(media(name), options);
            compareFragments(withoutDecodeTimes(media(name)), options);
        }
    }
}

/// Asks what a player would and passes every result code to `see`.
template <class See>
void play(Session& s, See see) {
    see(s.opened);
    for (std::uint32_t track = 1; s.opened == ok && track <= 2; ++track) {
        see(s.code(qz9_play_get_movie_media_duration, 1U));
        const qz9_retcode used = qz9_play_use_track(s.play, track);
        see(used);
        if (used == ok) {
            void* stsd = nullptr;
            see(qz9_play_get_stsd(s.play, track, &stsd));
            // Runs after a failed query as well, which is why the pointer starts out null.
            qz9_play_release_stsd(s.play, stsd);
            // The later time comes first, so the second search has to go backwards.
            for (const std::uint64_t time : {100000U, 20000U}) {
                see(s.sampleAt(track, time).result);
                see(s.code(qz9_play_get_sync_sample_mediatime, track, time, 1U, 0U));
            }
        }
    }
}

TEST(Mp4Boxes, FailingCallbacksGiveTheirCodesAndLeakNothing) {
    for (const std::string name : {"plain", "indexed"}) {
        const std::string file = media(name);
        for (const auto& fault :
             {std::pair(&Host::failingAllocation, outOfMemory), std::pair(&Host::failingRead, ioError)}) {
            std::uint64_t n = 0;
            // Call number n fails, counted from 0, and n grows until a run gets by without
            // reaching it. That last run is the only one without a failure and ends the loop.
            for (bool failed = true; failed; ++n) {
                Host host{file};
                host.*fault.first = n;
                Session s(host, {0, 0, 0, 0, 1});
                failed = false;
                play(s, [&](qz9_retcode code) {
                    failed = failed || code != ok;
                    EXPECT_TRUE(code == ok || code == fault.second) << name << ' ' << n;
                });
                // A run must fail exactly when it got as far as call n: 12 reads fail for n = 11
                // but not for n = 12. The counters have to be compared before the second play adds
                // to them.
                EXPECT_EQ(failed, (fault.second == ioError ? s.host.reads : s.host.allocations) > n);
                // The same session must answer in full after one failure, so no half-loaded state
                // may stay behind.
                if (failed && s.opened == ok) {
                    play(s, [&](qz9_retcode code) { EXPECT_EQ(code, ok) << "after " << name << ' ' << n; });
                }
            }
            // The count includes the final run without a failure, so at least ten failures were
            // provoked.
            EXPECT_GT(n, 10U);
        }
    }
}

TEST(Mp4Boxes, EveryBudgetIsKept) {
    // With a budget of one byte the peak shows the memory that is taken regardless of the budget.
    // It is allowed on top of each total below.
    const std::uint64_t commonContext = Session("", {1, 0, 0, 0, 0}).host.mostLiveBytes;
    for (const std::string name : {"plain", "indexed", "after_tables"}) {
        const std::string file = media(name);
        bool refused = false;
        for (std::uint64_t total = 3000; total <= 24000; total += 250) {
            Session s(file, {total, 60, 0, 0, 1});
            // Starting afresh for each budget leaves the outcome of the largest one, 24000, after
            // the loop. Smaller budgets may be refused, but that one has to suffice.
            refused = false;
            play(s, [&](qz9_retcode code) {
                refused = refused || code != ok;
                EXPECT_TRUE(code == ok || code == outOfMemory) << name << ' ' << total;
            });
            EXPECT_LE(s.host.mostLiveBytes, commonContext + total) << name;
        }
        EXPECT_FALSE(refused) << name;
    }
}

TEST(Mp4Boxes, DamagedFilesGiveOnlyResultCodes) {
    std::mt19937 random(1);
    for (const std::string name : {"plain", "indexed", "chained"}) {
        const std::string good = media(name);
        // Steps back over the four size bytes that precede the type of a box, so the size can be
        // damaged too.
        const std::size_t movie = good.rfind("moov") - 4;
        for (std::uint32_t round = 0; round < 400; ++round) {
            std::string file = good;
            for (int i = 0; i < 4; ++i) {
                // One byte falls within the last 1000 of the file and three within 3000 from the
                // start of the movie box. Even rounds write 0xFF, which makes sizes and counts
                // huge, and odd rounds write random values.
                const std::size_t at = i == 0 ? file.size() - 1 - random() % 1000 : movie + random() % 3000;
                file.at(at) = static_cast<char>(round % 2 == 0 ? 0xFF : random());
            }
            // Every fifth round also cuts the file at a random length, after the damage is done.
            file.resize(round % 5 == 0 ? random() % file.size() : file.size());
            Session s(file, {0, 0, round % 2, 0, round % 3});
            play(s, [](qz9_retcode code) { EXPECT_NE(code, inconsistent); });
            // A damaged count must not turn into an allocation larger than the whole undamaged
            // file.
            EXPECT_LE(s.host.largestBlock, good.size());
        }
    }
}

} // namespace
} // namespace vexa::test::mp4
