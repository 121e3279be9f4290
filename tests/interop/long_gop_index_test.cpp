/*
 * Writes real MPEG-2, AVC and HEVC streams through the picture indexers and checks the resulting
 * index entries against what ffprobe and decoding reported. The fixture cuts a stream into
 * pictures and loads their types, display order and checksums; a Recording then passes pictures
 * through an indexer and collects the entries of one or more segments. The tests follow the
 * entries to the stored bytes, to the display order and to a picture from which decoding can
 * start. The last test feeds damaged headers and accepts either an index or an assertion failure.
 */
#include "support/bytes.h"
#include "support/media.h"
#include "vexa/codec/indexers.h"
#include "vexa/codec/key_picture.h"
#include "vexa/klv/writer.h"
#include "vexa/mxf/container/element_key.h"
#include "vexa/mxf/container/muxer.h"
#include "vexa/util/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace vexa::test {
namespace {

// Returns the base class, so each instantiation has the same function type and fits the one
// pointer in Codec.
template <typename Indexer>
std::unique_ptr<MXFPictureIndexer> makeIndexer(MXFGCMuxer& muxer, MXFIndexTableSegment& segment) {
    return std::make_unique<Indexer>(muxer.structureHandler(), muxer.essenceHandler(), muxer.locator(), segment, false);
}

struct Codec {
    decltype(&makeIndexer<MXFMPEGIndexer>) createIndexer;
    decltype(&isMPEGKeyPicture) isKeyPicture;
    Bytes sliceCodes; ///< The bytes after a start code with which the picture proper begins, after its parameter sets.
};

const std::map<std::string, Codec> codecs{
    {"mpeg2", {makeIndexer<MXFMPEGIndexer>, isMPEGKeyPicture, {0xB8, 0x00}}},
    {"avc", {makeIndexer<MXFAVCIndexer>, isAVCKeyPicture, {0x65, 0x61, 0x41, 0x01}}},
    {"hevc", {makeIndexer<MXFHEVCIndexer>, isHEVCKeyPicture, {0x26, 0x28, 0x2A}}},
};

/// An essence stream being written through an indexer.
struct Recording {
    // The indexer keeps working on the muxer and the segment, so both must be declared before it:
    // they are then built first and destroyed last.
    explicit Recording(const Codec& codec) : indexer(codec.createIndexer(muxer, segment)) { indexer->startStream(512); }

    // Each call makes one content package with a single element, and so one index entry. The start
    // and end calls have to nest in this order.
    void write(const Bytes& picture) {
        indexer->startContentPackage();
        indexer->startItem();
        indexer->startVariableSizeElement(0);
        indexer->pictureElement(gcMPEGPictureElementKey, util::asChars(picture.data()), picture.size());
        indexer->endVariableSizeElement();
        indexer->endItem();
        indexer->endContentPackage();
    }

    /// Moves the entries of the open segment to `entries`, and gives the duration indexed so far.
    std::size_t cutSegment() {
        // Entries count as complete only after the flush, so it comes before the duration is
        // compared and the array copied.
        indexer->flush();
        EXPECT_EQ(segment.indexDuration, std::ssize(segment.indexEntryArray));
        entries.insert(entries.end(), segment.indexEntryArray.begin(), segment.indexEntryArray.end());
        // Assigning in place keeps the object that the indexer refers to, and the next entries
        // start from an empty array.
        segment = {};
        return entries.size();
    }

    std::ostringstream stream;
    GenericKLVWriter writer{stream};
    MXFGCMuxer muxer{writer};
    MXFIndexTableSegment segment;
    std::unique_ptr<MXFPictureIndexer> indexer;
    std::vector<MXFIndexEntry> entries;
};

class LongGOPIndex : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::string path = mediaPath("long_gop_" + GetParam());
        const Bytes stream = readFile(path + ".es");
        // Maps the byte at which a picture starts to its number in the stream, as the listing of
        // shown pictures names them by position.
        std::map<std::ptrdiff_t, std::size_t> numberAt;
        std::ifstream sizes(path + ".sizes");
        // Sizes of 500 and 200 give pictures at 0 and 500; the position moves on only after the
        // picture is cut out.
        for (std::ptrdiff_t position = 0, size = 0; sizes >> size; position += size) {
            numberAt[position] = pictures.size();
            pictures.emplace_back(stream.begin() + position, stream.begin() + position + size);
        }
        types.resize(pictures.size());
        std::ifstream shown(path + ".shown");
        // Each record holds a position and a type. The condition reads the position, the body
        // notes the picture number, and the step then reads the type into the slot of that
        // picture. A position that is not the start of a picture throws.
        for (std::ptrdiff_t position = 0; shown >> position; shown >> types[displayOrder.back()])
            displayOrder.push_back(numberAt.at(position));
        std::ifstream decoded(path + ".decoded");
        // Each record holds the number of the picture at which decoding started and the checksum
        // of one decoded picture.
        for (std::size_t start = 0; decoded >> start;)
            decoded >> checksumsFrom[start].emplace_back();
        // Empty or missing listings would otherwise let the tests pass without comparing anything.
        ASSERT_GE(pictures.size(), 30U);
        ASSERT_EQ(displayOrder.size(), pictures.size());
    }

    bool isKeyPicture(const Bytes& picture) const {
        return codec.isKeyPicture(picture.data(), picture.data() + picture.size());
    }

    Bytes withoutParameterSets(const Bytes& picture) const {
        auto first = picture.end();
        for (const std::uint8_t code : codec.sliceCodes) {
            const Bytes startCode{0, 0, 1, code};
            // Searching only up to the best match so far makes the earliest of the codes win,
            // whatever their order in the table. A search that finds nothing gives back its end
            // and leaves the result alone. If no code occurs, the returned picture is empty.
            first = std::search(picture.begin(), first, startCode.begin(), startCode.end());
        }
        return {first, picture.end()};
    }

    void expectDisplayOrder(const std::vector<MXFIndexEntry>& entries) const {
        std::vector<std::size_t> indexed;
        indexed.reserve(entries.size());
        // An entry tells how far from its own place the picture shown at that place is stored. For
        // I P B shown as I B P the offsets 0, 1, -1 give 0, 2, 1. A negative offset wraps in the
        // cast, and the unsigned sum wraps back.
        for (const MXFIndexEntry& entry : entries)
            indexed.push_back(indexed.size() + static_cast<std::size_t>(entry.temporalOffset));
        EXPECT_EQ(indexed, displayOrder);
    }

    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, since a failed assertion here returns only
    // from this method.
    void recordAll(Recording& recording) const {
        for (const Bytes& picture : pictures)
            recording.write(picture);
        ASSERT_EQ(recording.cutSegment(), pictures.size());
    }

    // The part of the parameter before the first underscore selects the codec, so avc_open uses
    // avc.
    const Codec& codec = codecs.at(GetParam().substr(0, GetParam().find('_')));
    std::vector<Bytes> pictures;           ///< In stream order, as is `types`.
    std::string types;                     ///< 'I', 'P' or 'B'.
    std::vector<std::size_t> displayOrder; ///< The number of the picture that is shown first, second and so on.
    // Keyed by the picture at which decoding starts, with the checksums in the order in which
    // pictures come out.
    std::map<std::size_t, std::vector<std::string>> checksumsFrom;
};

TEST_P(LongGOPIndex, EntriesLeadToThePicturesThatFfprobeShows) {
    Recording recording(codec);
    ASSERT_NO_FATAL_FAILURE(recordAll(recording));
    expectDisplayOrder(recording.entries);

    // The offset of an entry leads to the key of the element, so a 16-byte key and a 4-byte length
    // precede the picture.
    constexpr std::size_t keyAndLength = 16 + 4;
    const std::string essence = recording.stream.str();
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const MXFIndexEntry& entry = recording.entries[n];
        // The low two bits give the type: 0 is I, 2 is P and 3 is B. The value 1 yields a question
        // mark, which matches no type.
        EXPECT_EQ("I?PB"[entry.flags & 3], types[n]) << n;
        // A plain truth check keeps whole binary pictures out of the failure message.
        EXPECT_TRUE(essence.substr(entry.streamOffset + keyAndLength, pictures[n].size()) == asString(pictures[n]))
            << n;
    }
}

TEST_P(LongGOPIndex, DecodingFromTheKeyFrameGivesTheSamePicture) {
    Recording recording(codec);
    ASSERT_NO_FATAL_FAILURE(recordAll(recording));
    const std::vector<std::string>& whole = checksumsFrom.at(0);
    // The checksums must all differ, or finding one below would not prove that the right picture
    // was decoded.
    ASSERT_EQ(std::set(whole.begin(), whole.end()).size(), pictures.size());
    for (std::size_t shown = 0; shown < pictures.size(); ++shown) {
        const std::size_t n = displayOrder[shown];
        // The offset is zero or negative: picture 14 with -2 is decoded from 12. A start without a
        // listing creates an empty list, and the count of 0 then fails the test.
        const auto& decoded = checksumsFrom[n + static_cast<std::size_t>(recording.entries[n].keyFrameOffset)];
        EXPECT_EQ(std::count(decoded.begin(), decoded.end(), whole[shown]), 1) << n;
    }
}

TEST_P(LongGOPIndex, FirstParameterSetsServeEverySegment) {
    Recording recording(codec);
    recording.write(pictures[0]);
    for (std::size_t n = 1; n < pictures.size(); ++n) {
        ASSERT_EQ(isKeyPicture(pictures[n]), types[n] == 'I') << n;
        if (types[n] == 'I') {
            ASSERT_EQ(recording.cutSegment(), n);
        }
        recording.write(types[n] == 'I' ? withoutParameterSets(pictures[n]) : pictures[n]);
    }
    recording.cutSegment();
    expectDisplayOrder(recording.entries);
    const auto hasSequenceHeader = [](const MXFIndexEntry& entry) { return (entry.flags & 0x40) != 0; };
    EXPECT_EQ(std::count_if(recording.entries.begin(), recording.entries.end(), hasSequenceHeader), 1);
}

// Any other exception, a sanitizer report or a hang fails the test.
TEST_P(LongGOPIndex, DamagedHeadersAreIndexedOrRefused) {
    std::size_t refusals = 0;
    const auto attempt = [&](const Bytes& first, const Bytes& second) {
        Recording recording(codec);
        try {
            recording.write(first);
            recording.write(second);
            // The results do not matter here; the calls only have to return when given damaged
            // bytes.
            isKeyPicture(first);
            isKeyPicture(second);
            EXPECT_EQ(recording.cutSegment(), 2U);
        } catch (const util::assertion_failure&) {
            ++refusals;
        }
    };
    for (const auto& [n, headerSize] : {std::pair<std::size_t, std::size_t>{0, 100}, {1, 24}}) {
        for (std::size_t bit = 0; bit < 8 * std::min(headerSize, pictures[n].size()); ++bit) {
            // Fresh copies for each bit keep the damage from adding up.
            std::array damaged{pictures[0], pictures[1]};
            // Bit 19, for example, is flipped with the mask 0x08 in byte 2.
            damaged[n][bit / 8] ^= static_cast<std::uint8_t>(1U << bit % 8);
            attempt(damaged[0], damaged[1]);
            if (bit % 8 == 0) {
                // At each byte boundary the picture is also cut to the bytes before it, starting
                // with an empty one. A new vector does not keep the capacity of the whole picture,
                // so a sanitizer can notice a read past the end.
                damaged[n] = Bytes(pictures[n].data(), pictures[n].data() + bit / 8);
                attempt(damaged[0], damaged[1]);
            }
        }
    }
    EXPECT_GT(refusals, 0U);
}

// The parameter is part of the media file names and also the test name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ffmpeg, LongGOPIndex,
                         testing::Values("mpeg2_open", "mpeg2_closed", "avc_plain", "avc_pyramid", "avc_open",
                                         "avc_slices", "avc_weighted", "hevc_plain", "hevc_pyramid", "hevc_open",
                                         "hevc_slices", "hevc_weighted", "hevc_422"),
                         [](const auto& stream) { return stream.param; });

} // namespace
} // namespace vexa::test
