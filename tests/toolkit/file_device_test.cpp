/*
 * Tests the file devices on temporary files: where reads and seeks end up, what the hints change,
 * and how failures are reported. Unbuffered reads get the closest look. Such a device works in
 * whole sectors and may keep what it fetched in a bounce buffer, which cannot be seen from
 * outside. The tests reveal it by emptying the file behind the open device: whatever can still be
 * read must have come from that buffer.
 */
#include "vexa/toolkit/devices/file_device.h"

#include "support/failure.h"
#include "support/media.h"
#include "support/temporary_file.h"
#include "vexa/util/text.h"

#include <boost/iostreams/stream.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>

// Only the start of the message is compared, as what follows the colon depends on the system. A
// statement that throws nothing fails here too, because its message then has another start.
#define EXPECT_IO_FAILS(statement, start)                                                                              \
    EXPECT_THAT(test::messageOf<std::ios_base::failure>([&] { (void)(statement); }), testing::StartsWith(start))

namespace vexa {
namespace {

using brelo::fam_sink;
using brelo::fam_source;
using std::ios;
using test::TemporaryFile;

Bytes pattern(std::size_t size) {
    Bytes bytes(size);
    // 251 is prime and divides no sector size, so data from the wrong sector does not look right:
    // the byte at 512 is 10 and the one at 4096 is 80, where a period of 256 would give 0 for
    // both.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

TEST(FileDevice, ReadsAnyRangeAtAnyAddressBufferedOrNot) {
    const Bytes content = pattern(20000);
    const TemporaryFile file(content);
    // The extra byte leaves room for 8192 bytes at buffer + 1, the target that is deliberately
    // misaligned.
    alignas(4096) static std::uint8_t buffer[8193];

    for (const int hints : {0, fam_source::hint_caching_none}) {
        fam_source source(file.path.string(), ios::in, hints);
        EXPECT_EQ(source.alignment() != 0, hints != 0);
        for (const int position : {0, 4096, 100, 19999, 511, 16384}) {
            for (const int count : {1, 4096, 5000, 8192}) {
                for (std::uint8_t* target : {buffer, buffer + 1}) {
                    source.seek(position, ios::beg);
                    const auto read = source.read(util::asChars(target), count);
                    // A read may return less than was asked for, but at least one byte while any
                    // remain. At 19999 exactly one is left.
                    ASSERT_THAT(read, testing::AllOf(testing::Gt(0), testing::Le(std::min(count, 20000 - position))));
                    ASSERT_TRUE(std::equal(target, target + read, content.begin() + position));
                    ASSERT_EQ(source.seek(0, ios::cur), position + read);
                }
            }
        }
        for (const int beyond : {0, 1, 100000}) {
            // Seeking to the end or past it is allowed; the read that follows reports the end of
            // the file as -1 and not as 0.
            source.seek(beyond, ios::end);
            EXPECT_EQ(source.read(util::asChars(buffer), 10), -1);
        }
    }
}

TEST(FileDevice, SectorHintCapsReadsAndIsTheOnlyOneThatChanges) {
    const TemporaryFile file(pattern(70000));
    std::string buffer(65536, '\0');

    fam_source plain(file.path.string(), ios::in, fam_source::hint_read_sectors | fam_source::hint_share_read);
    EXPECT_EQ(plain.read(buffer.data(), 65536), 512);
    // hints() returns the previous value, here 17 for both hints given at opening. Afterwards 16
    // remains: the sector hint is gone, while the request for unbuffered access has not been taken
    // up. The next read is therefore no longer capped at 512.
    EXPECT_EQ(plain.hints(fam_source::hint_caching_none), 17);
    EXPECT_EQ(plain.hints(), 16);
    EXPECT_EQ(plain.read(buffer.data(), 65536), 65536);

    fam_source unbuffered(file.path.string(), ios::in,
                          16 | fam_source::hint_read_sectors | fam_source::hint_caching_none);
    unbuffered.seek(100, ios::beg);
    // The cap counts from the start of a sector and not from the position. With an alignment of
    // 512 the read stops at 1024 and gives 924 bytes; with 4096 it gives 3996.
    EXPECT_EQ(unbuffered.read(buffer.data(), 65536), std::max(unbuffered.alignment(), 1024LL) - 100);
}

TEST(FileDevice, UnbufferedReadFetchesExactlyTheSectorsThatHoldIt) {
    const Bytes content = pattern(20000);
    const TemporaryFile file(content);
    fam_source source(file.path.string(), ios::in, fam_source::hint_caching_none | fam_source::hint_share_field);
    const long long sector = source.alignment();
    Bytes buffer(content.size());
    // Two bytes across a sector boundary make the device fetch sectors 1 and 2, counted from 0.
    // The last read then gets exactly those 2 * sector bytes, though far more is requested.
    source.seek(2 * sector - 1, ios::beg);
    ASSERT_EQ(source.read(util::asChars(buffer.data()), 2), 2);

    // Once the file is empty, only what was fetched can still be read.
    std::filesystem::resize_file(file.path, 0);
    source.seek(sector, ios::beg);
    ASSERT_EQ(source.read(util::asChars(buffer.data()), std::ssize(buffer)), 2 * sector);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 2 * sector, content.begin() + sector));
}

TEST(FileDevice, UnbufferedReadGoesStraightToTheCallerOnlyWhenItsSectorsAreExactlyTheRequest) {
    const Bytes content = pattern(20000);
    constexpr std::size_t large = std::size_t{64} << 20;
    constexpr std::size_t page = 4096;
    const auto storage = std::make_unique_for_overwrite<std::uint8_t[]>(large + page);
    void* start = storage.get();
    std::size_t room = large + page;
    // std::align moves start to the next page boundary. The additional page in the allocation
    // ensures that 64 MiB still fit after that.
    auto* const target = static_cast<std::uint8_t*>(std::align(page, large, start, room));

    // A read whose length is capped fetches fewer bytes than it was asked for, and keeps them.
    const struct {
        int hints;
        std::streamsize count;
        bool bounced;
    } cases[] = {{0, page, false}, {0, large, true}, {fam_source::hint_read_sectors, 65536, true}};
    // An aligned page goes directly to the target and leaves nothing behind. The other two reads
    // are capped, so their bytes pass through the bounce buffer and outlast the file. Each case
    // needs its own file because it ends by emptying it.
    for (const auto& [hints, count, bounced] : cases) {
        const TemporaryFile file(content);
        fam_source source(file.path.string(), ios::in,
                          fam_source::hint_caching_none | fam_source::hint_share_field | hints);
        const std::streamsize expected =
            std::min<std::streamsize>(count, hints != 0 ? source.alignment() : std::ssize(content));
        ASSERT_EQ(source.read(util::asChars(target), count), expected);
        ASSERT_TRUE(std::equal(target, target + expected, content.begin()));

        // Once the file is empty, only what the bounce buffer holds can still be read.
        std::filesystem::resize_file(file.path, 0);
        source.seek(1, ios::beg);
        char byte = 0;
        EXPECT_EQ(source.read(&byte, 1), bounced ? 1 : -1) << count;
        EXPECT_EQ(static_cast<std::uint8_t>(byte), bounced ? content[1] : 0) << count;
    }
}

TEST(FileDevice, UnbufferedReadSeesWhatWasWrittenOverIt) {
    const TemporaryFile file(pattern(8192));
    file_device device(file.path.string(), file_device::in_out, file_device::hint_caching_none);
    // Unbuffered access needs whole sectors at aligned addresses, for which one aligned page is
    // enough.
    alignas(4096) static const char sectors[4096] = "new";
    char byte = 0;

    // This read fills the bounce buffer with the old sector. The write has to invalidate it, or
    // the byte at 1 would still be 1 from the pattern and not 'e'.
    device.read(&byte, 1);
    device.seek(0, ios::beg);
    device.write(sectors, sizeof sectors);
    device.seek(1, ios::beg);
    device.read(&byte, 1);
    EXPECT_EQ(byte, 'e');
    // The position is 2 here, so the file is cut to 2 bytes. The next read must report the end and
    // not serve the third byte from the sector fetched before.
    device.truncate();
    EXPECT_EQ(device.read(&byte, 1), -1);
}

TEST(FileDevice, StreamsReachBeyond4GiBUnderAPathThatIsNotASCII) {
    const TemporaryFile file(std::filesystem::path(u8"-\u00E9\u65E5.mxf"));
    const std::u8string utf8 = file.path.u8string();
    const std::wstring path = util::fromUTF8(std::string(utf8.begin(), utf8.end()));
    // 5 GiB exceeds what 32 bits can hold, so an offset cut short anywhere on the way would give a
    // far smaller file or other text.
    constexpr std::streamoff far = 5LL << 30;

    boost::iostreams::stream<fam_sink> out(path);
    out.seekp(far) << "footage";
    out.close();
    EXPECT_EQ(std::filesystem::file_size(file.path), far + 7);

    boost::iostreams::stream<fam_source> in(path, ios::in, fam_source::hint_caching_none);
    std::string word;
    in.seekg(far + 4) >> word;
    EXPECT_EQ(word, "age");
}

TEST(FileDevice, SinkEmptiesTheFileAndKnowsItsEnd) {
    const TemporaryFile file(pattern(100));
    // The sink empties the file even with ios::app: after ten bytes its end is at 10 and not at
    // 110.
    file_sink sink(file.path.string(), ios::app);
    sink.write("0123456789", 10);
    EXPECT_EQ(sink.seek(0, ios::end), 10);
    // Going back 6 from 10 leads to 4, and truncate() cuts at the current position.
    sink.seek(-6, ios::cur);
    sink.truncate();
    EXPECT_EQ(sink.seek(0, ios::end), 4);

    // From position 4, going back 5 would end at -1, and the next seek would overflow the offset.
    // Both must fail without moving the position, as the check after them shows.
    EXPECT_IO_FAILS(sink.seek(-5, ios::cur), "bad seek: ");
    EXPECT_IO_FAILS(sink.seek(std::numeric_limits<std::streamoff>::max(), ios::end), "bad seek: ");
    EXPECT_EQ(sink.seek(0, ios::cur), 4);
    sink.close();
    EXPECT_EQ(test::readFile(file.path.string()), (Bytes{'0', '1', '2', '3'}));
}

TEST(FileDevice, FailuresNameTheirCauseAndHarmNoFile) {
    const TemporaryFile file(pattern(100));
    const std::string path = file.path.string();
    char byte = 0;

    EXPECT_IO_FAILS(file_device(path, ios::app), "bad openmode");
    EXPECT_IO_FAILS(file_source(path + "-missing"), "bad open: ");
    EXPECT_IO_FAILS(file_source(file.path.parent_path().string()), "bad open: ");
    // The partial mode is refused only once the file has been opened, so a missing file is
    // reported as such.
    EXPECT_IO_FAILS(fam_source(0, 0, path + "-missing", ios::in, 0), "bad open: ");
    EXPECT_IO_FAILS(fam_source(0, 0, path, ios::in, 0), "partial mode not implemented");
    EXPECT_IO_FAILS(file_device(0, 0, path, ios::out, 0), "partial mode not implemented");

    file_source source(path);
    // A failed open() leaves the source on its first file: the calls below fail for lack of write
    // access and not with "not open". The size of 100 also shows that the refused device with
    // ios::out did not empty the file.
    EXPECT_IO_FAILS(source.open(path + "-missing"), "bad open: ");
    EXPECT_IO_FAILS(source.write(&byte, 1), "bad write: ");
    EXPECT_IO_FAILS(source.truncate(), "bad truncate: ");
    EXPECT_EQ(source.seek(0, ios::end), 100);

    // Copies share one open file, so closing the copy closes the source as well.
    file_source copy = source;
    copy.close();
    EXPECT_FALSE(source.is_open());
    EXPECT_IO_FAILS(source.read(&byte, 1), "not open");
}

} // namespace
} // namespace vexa
