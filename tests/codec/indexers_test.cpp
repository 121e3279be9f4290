/*
 * Runs short sequences of synthetic MPEG-2, AVC and HEVC pictures through the indexers and
 * compares the index entries they add to a segment. A rig plays both the source of the callbacks
 * and the stream position, while a recorder behind the indexer shows what is passed on. The AVC
 * and HEVC indexers hold entries back until the display order is known, so their tests flush
 * before they read the result. The last part checks the functions that tell whether a picture is a
 * key picture.
 */
#include "codec/sample_avc.h"
#include "codec/sample_hevc.h"
#include "support/failure.h"
#include "support/recording_gc_handlers.h"
#include "vexa/codec/indexers.h"
#include "vexa/codec/key_picture.h"
#include "vexa/mxf/container/element_key.h"

#include <algorithm>

namespace vexa::test {
namespace {

/// An indexer in front of a recorder, with edit units 1000 bytes apart and a second item 100 bytes into each.
template <typename Indexer>
struct Rig : Locator {
    // The rig passes itself as the locator, so the indexer asks it for the stream position.
    explicit Rig(bool allowBrokenGOPs = false) : indexer(output, output, *this, segment, allowBrokenGOPs) {}

    // The position is returned by reference, so it has to be a member that lives as long as the
    // rig.
    const std::streampos& streampos() const override { return position; }

    void element(const Bytes& picture, const KLVKey& key = gcMPEGPictureElementKey) {
        indexer.pictureElement(key, util::asChars(picture.data()), picture.size());
    }

    // The picture is sent at the start of the unit. The second item starts 100 bytes later and the
    // unit ends at 1000, so the third unit gets stream offset 2000 and slice offset 100.
    void editUnit(const Bytes& picture) {
        indexer.startContentPackage();
        indexer.startItem();
        element(picture);
        position += 100;
        indexer.startItem();
        position += 900;
        indexer.endContentPackage();
    }

    /// Temporal offset, key-frame offset and flags of each entry.
    std::string entries() const {
        std::string text;
        for (const MXFIndexEntry& entry : segment.indexEntryArray)
            text += (text.empty() ? "" : " ") + std::to_string(entry.temporalOffset) + '/' +
                    std::to_string(entry.keyFrameOffset) + '/' + util::toHex(entry.flags, 2);
        return text;
    }

    std::streampos position = 0;
    RecordingGCHandler output;
    MXFIndexTableSegment segment;
    // Declared last because its constructor is given the output and the segment, which have to
    // exist by then.
    Indexer indexer;
};

/// Writes pictures named as in "I2sc B0 P5": type, place in the display order, and marks.
template <typename Indexer>
void write(Rig<Indexer>& rig, const std::string& pictures, Bytes (*code)(const std::string&)) {
    std::istringstream names(pictures);
    for (std::string name; names >> name;)
        rig.editUnit(code(name));
}

/// The marks are s for a sequence header and c for a closed group.
Bytes mpeg2(const std::string& name) {
    // 440 is 0x1B8, the group start code, and 256 below is 0x100, the picture start code. The
    // 25-bit time code 4096 has just its marker bit set, and the 1 after it marks the group as
    // closed.
    const Bytes sequence = name.find('s') == name.npos ? Bytes() : hex("000001B3 FFFF 000001B5 FF");
    const Bytes group = name.find('c') == name.npos ? Bytes() : bits("u32:440 u25:4096 1 0");
    const auto type = static_cast<int>(std::string(" IPBD").find(name[0]));
    return join({sequence, group, bits("u32:256" + field(10, std::stoi(name.substr(1))) + field(3, type))});
}

/// The types are those of `avcSlice`; the mark s adds the parameter sets.
Bytes avc(const std::string& name) {
    // The mark is looked for at the end of the name, because the letter in front is the slice
    // type.
    const Bytes sets = name.back() == 's' ? join({AVCSequence{}.unit(), AVCPicture{}.unit()}) : Bytes();
    // An IDR slice has frame number 0 and an idr_pic_id, the others have frame number 1. The place
    // is written in four bits, so names must stay below 16.
    return join(
        {sets, avcSlice(name[0], (name[0] == 'D' ? "u4:0 ue:0" : "u4:1") + field(4, std::stoi(name.substr(1))))});
}

/// D for an IDR picture with the parameter sets, L for a BLA picture, C for a CRA picture and I, P or B for the others,
/// then the slice_pic_order_cnt_lsb.
Bytes hevc(const std::string& name) {
    const int lsb = std::stoi(name.substr(1));
    switch (name[0]) {
    case 'D':
        // The number in the name is ignored here, since an IDR slice carries no order count.
        return join({HEVCSequence{}.unit(), HEVCPicture{}.unit(), hevcSlice(19)});
    case 'L':
        return hevcSlice(16, lsb);
    case 'C':
        return hevcSlice(21, lsb);
    case 'I':
        return hevcSlice(1, lsb);
    default:
        // A P picture gets NAL type 1, which others may refer to, and a B picture type 0, which
        // they may not.
        return hevcPredictedSlice(name[0] == 'P' ? 1 : 0, name[0], lsb);
    }
}

TEST(MPEGIndexer, IndexesEachShapeOfGroup) {
    for (const auto& [pictures, entries] : {
             std::pair{"I0sc P3 B1 B2 P6 B4 B5 I0c", "0/0/C0 1/-1/22 1/-2/33 -2/-3/33 1/-4/22 1/-5/33 -2/-6/33 0/0/00"},
             {"I2sc B0 B1 P5 B3 B4 I2sc B0", "1/0/C0 1/-1/13 -2/-2/13 1/-3/22 1/-4/33 -2/-5/33 1/0/C0 1/-1/13"},
             {"I2s B0 B1 P5 B3 B4 I2s B0 B1",
              "1/0/40 1/-2/3B -2/-3/3B 1/-3/22 1/-4/33 -2/-5/33 1/0/40 1/-7/33 -2/-8/33"},
             {"B0", "1/-1/1B"},
             {"I0sc P2 P1 P2", "0/0/C0 1/-1/22 1/-2/2A 1/-3/22"},
         }) {
        Rig<MXFMPEGIndexer> rig(true);
        write(rig, pictures, mpeg2);
        EXPECT_EQ(rig.entries(), entries) << pictures;
    }
}

TEST(MPEGIndexer, KeyFrameOffsetKeepsItsLowBits) {
    Rig<MXFMPEGIndexer> rig;
    rig.editUnit(mpeg2("I0sc"));
    for (int i = 1; i <= 200; ++i)
        rig.editUnit(mpeg2('P' + std::to_string(i)));
    // The last picture is 200 after its key frame. The field holds eight bits, so -200 is stored
    // as 256 - 200 = 56.
    EXPECT_EQ(rig.segment.indexDuration, 201);
    EXPECT_EQ(rig.segment.indexEntryArray.back(), (MXFIndexEntry{0, 56, 0x22, 200000, {100}}));
}

TEST(MPEGIndexer, HoldsBackAPictureThatItCannotIndex) {
    // A picture is examined before it is passed on, so a refused one leaves the output empty.
    const std::vector<std::pair<Bytes, std::string>> cases{
        {{}, "valid MPEG-2 frame buffer"},
        {hex("000001B3 FF 000001"), "valid MPEG-2 frame buffer"},
        {cut(mpeg2("I0"), 1), "valid MPEG-2 picture_header"},
        {hex("000001B8 FFFFFF"), "valid MPEG-2 group_of_pictures_header"},
        {mpeg2("D0"), "expected MPEG-2 picture_coding_type"},
        {mpeg2("P0"), "MPEG indexer P-frames in order"},
    };
    for (const auto& c : cases) {
        Rig<MXFMPEGIndexer> rig;
        EXPECT_CHECK_FAILS(rig.element(c.first), c.second);
        EXPECT_TRUE(rig.output.elements.empty());
    }
}

TEST(PictureIndexer, PassesEverythingOnAndReadsOnlyItsOwnKey) {
    Rig<MXFMPEGIndexer> rig;
    char* buffer = nullptr;
    rig.indexer.startContentPackage();
    EXPECT_TRUE(rig.indexer.wantsEssence(gcMPEGPictureElementKey, 1, buffer));
    rig.indexer.berLengthForm(0x84);
    // Byte 7 of the key, its version, may differ and the picture is still indexed. With another
    // last byte it is passed on without an entry, so one entry is expected at the end.
    rig.element(mpeg2("I0s"), gcMPEGPictureElementKey.with(7, 9));
    rig.element(mpeg2("B0"), gcMPEGPictureElementKey.with(15, 1));
    // These calls carry the picture key and data that is no MPEG-2 at all, yet they pass, because
    // the indexer reads just picture elements.
    rig.indexer.soundElement(gcMPEGPictureElementKey, "a", 1);
    rig.indexer.dataElement(gcMPEGPictureElementKey, "ab", 2);
    rig.indexer.compoundElement(gcMPEGPictureElementKey, "abc", 3);
    rig.indexer.endContentPackage();
    EXPECT_EQ(rig.output.events,
              (std::vector<std::string>{"[", "picture 17", "picture 6", "sound 1", "data 2", "compound 3", "]"}));
    EXPECT_EQ(rig.output.berForms, Bytes{0x84});
    EXPECT_EQ(rig.entries(), "0/0/40");
}

TEST(PictureIndexer, RefusesAPictureWhoseBytesWereNotRead) {
    Rig<MXFMPEGIndexer> rig;
    // Without the bytes there is nothing to index, so a null pointer with a length is an error.
    EXPECT_CHECK_FAILS(rig.indexer.pictureElement(gcMPEGPictureElementKey, nullptr, 100), "essence data is present");
}

TEST(AVCIndexer, IndexesEachShapeOfGroup) {
    for (const auto& [pictures, entries] : {
             // In the second list, the display order D0 b1 B2 b3 P4 is stored at 0, 3, 2, 4 and 1,
             // which gives the offsets 0, 2, 0, 1 and -3. Pictures with equal counts, as in the
             // third list, keep their stored order. In the last one, b1 is shown before I2 and so
             // counts back to D0, while P3 counts back to I2.
             std::pair{"D0s P3 b1 b2 P6 b4 b5", "0/0/C4 1/-1/26 1/-2/33 -2/-3/33 1/-4/26 1/-5/33 -2/-6/33"},
             {"D0s P4 B2 b1 b3", "0/0/C4 2/-1/26 0/-2/37 1/-3/33 -3/-4/33"},
             {"D0s B1 B2 B2", "0/0/C4 0/-1/17 0/-2/17 0/-3/17"},
             {"D0s I2 b1 P3 D0", "0/0/C4 1/0/00 -1/-2/33 0/-2/26 0/0/04"},
         }) {
        Rig<MXFAVCIndexer> rig;
        write(rig, pictures, avc);
        rig.indexer.flush();
        EXPECT_EQ(rig.entries(), entries) << pictures;
    }
}

TEST(AVCIndexer, HoldsEntriesBackUntilTheCountRestartsOrAFlush) {
    Rig<MXFAVCIndexer> rig;
    write(rig, "D0s P2 b1 I3", avc);
    // The four pictures wait because a later one could still be shown among them. The next D0
    // restarts the count and releases them, then waits itself until the flush. A second flush
    // finds nothing to add.
    EXPECT_EQ(rig.segment.indexDuration, 0);
    write(rig, "D0", avc);
    EXPECT_EQ(rig.segment.indexDuration, 4);
    rig.indexer.flush();
    rig.indexer.flush();
    EXPECT_EQ(rig.segment.indexDuration, 5);
    EXPECT_EQ(rig.segment.indexEntryArray.at(2), (MXFIndexEntry{-1, -2, 0x33, 2000, {100}}));

    // P4 is stored before P3 but shown after it, which is refused for P pictures. The entries of
    // I1 and P4 are written before the failure and stay, so the duration goes from 5 to 7.
    write(rig, "I1 P4 P3", avc);
    EXPECT_CHECK_FAILS(rig.indexer.flush(), "MPEG indexer P-frames in order");
    EXPECT_EQ(rig.segment.indexDuration, 7);
}

TEST(AVCIndexer, APictureThatResetsTheReferencesEndsTheDisplayOrder) {
    Rig<MXFAVCIndexer> rig;
    write(rig, "D0s P6 b2 b4 M8", avc);
    // M8 releases the four pictures before it and starts a new display order at 0. It is no key
    // picture, so key-frame offsets go on counting back to D0.
    EXPECT_EQ(rig.segment.indexDuration, 4);
    write(rig, "P6 b2 b4", avc);
    rig.indexer.flush();
    EXPECT_EQ(rig.entries(), "0/0/C4 1/-1/26 1/-2/33 -2/-3/33 0/-4/26 1/-5/26 1/-6/33 -2/-7/33");
}

TEST(HEVCIndexer, ABLAPictureEndsTheDisplayOrder) {
    Rig<MXFHEVCIndexer> rig;
    write(rig, "D0 P6 B2 B4 L2", hevc);
    // The BLA picture has the low count 2, below the 6 already seen, but still comes after all
    // four. It also becomes the key frame of what follows.
    EXPECT_EQ(rig.segment.indexDuration, 4);
    write(rig, "P8 B4 B6", hevc);
    rig.indexer.flush();
    EXPECT_EQ(rig.entries(), "0/0/C4 1/-1/22 1/-2/33 -2/-3/33 0/0/00 1/-1/22 1/-2/33 -2/-3/33");
}

/// The entries of the pictures, with a flush before each of those at `flushes` and at the end.
template <typename Indexer>
std::string entriesFlushedBefore(const std::vector<Bytes>& pictures, const std::vector<std::size_t>& flushes) {
    Rig<Indexer> rig;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // An index in `flushes` names the picture that comes after the flush.
        if (std::ranges::find(flushes, i) != flushes.end())
            rig.indexer.flush();
        rig.editUnit(pictures[i]);
    }
    rig.indexer.flush();
    return rig.entries();
}

// A driver that ends a segment before a key picture flushes there; before any other picture it does not, and the
// pictures go on waiting in the next segment.
template <typename Indexer>
void expectTheSameEntriesWithAFlushBeforeKeyPictures(const std::string& names, Bytes (*code)(const std::string&),
                                                     bool (*isKeyPicture)(const std::uint8_t*, const std::uint8_t*),
                                                     const std::string& entries) {
    std::vector<Bytes> pictures;
    std::istringstream stream(names);
    for (std::string name; stream >> name;)
        pictures.push_back(code(name));
    // The run without extra flushes has to be right first, since the others are measured against
    // the same entries.
    ASSERT_EQ(entriesFlushedBefore<Indexer>(pictures, {}), entries);

    std::vector<std::size_t> keys;
    // Starts at 1, because nothing waits before the first picture.
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        if (isKeyPicture(pictures[i].data(), pictures[i].data() + pictures[i].size())) {
            keys.push_back(i);
            EXPECT_EQ(entriesFlushedBefore<Indexer>(pictures, {i}), entries) << names << " flushed before " << i;
        }
    }
    // Guards against a list that has too few key pictures to try anything.
    EXPECT_GE(keys.size(), 2u) << names;
    EXPECT_EQ(entriesFlushedBefore<Indexer>(pictures, keys), entries) << names << " flushed before every key picture";
}

TEST(PictureIndexer, AFlushBeforeAKeyPictureLeavesTheEntriesAsTheyAre) {
    // The count has four bits, so I2 after P12 stands for 18, with b14 and b0 (16) shown before
    // it. A flush before I2 must therefore keep the count and the earlier key frame, or these b
    // pictures would be misplaced.
    expectTheSameEntriesWithAFlushBeforeKeyPictures<MXFAVCIndexer>(
        "D0s P6 b2 b4 P12 b8 b10 I2 b14 b0 P6 b4 D0s P4 b2", avc, isAVCKeyPicture,
        "0/0/C4 1/-1/26 1/-2/33 -2/-3/33 1/-4/26 1/-5/33 -2/-6/33 1/0/00 1/-8/33 -2/-9/33 1/-3/26 -1/-4/33 "
        "0/0/C4 1/-1/26 -1/-2/33");
    // C12 plays the same part here: B10, B9 and B11 are stored after it but shown before it, and
    // count back to the first picture.
    expectTheSameEntriesWithAFlushBeforeKeyPictures<MXFHEVCIndexer>(
        "D0 P4 B2 B1 B3 P8 B6 B5 B7 C12 B10 B9 B11 P14 B13 D0 P2 B1", hevc, isHEVCKeyPicture,
        "0/0/C4 2/-1/22 0/-2/33 1/-3/33 -3/-4/33 2/-5/22 0/-6/33 1/-7/33 -3/-8/33 2/0/00 0/-10/33 1/-11/33 -3/-12/33 "
        "1/-4/22 -1/-5/33 0/0/C4 1/-1/22 -1/-2/33");
}

template <typename Indexer>
void expectOnePicturePerEditUnit(const Bytes& picture, const std::string& failure) {
    Rig<Indexer> rig;
    // Ending an edit unit without a picture fails, and so does a second picture in the same unit.
    // The one recorded element at the end shows that the refused picture wasn't passed on.
    EXPECT_CHECK_FAILS(rig.indexer.endContentPackage(), failure);
    rig.element(picture);
    EXPECT_CHECK_FAILS(rig.element(picture), failure);
    rig.indexer.flush();
    EXPECT_EQ(rig.entries(), "") << "an edit unit that has not ended has no stream offset";
    rig.indexer.endContentPackage();
    // The previous call used up the picture, so ending again needs a new one.
    EXPECT_CHECK_FAILS(rig.indexer.endContentPackage(), failure);
    rig.indexer.flush();
    EXPECT_EQ(rig.entries(), "0/0/C4");
    EXPECT_EQ(rig.output.elements.size(), 1U);
}

TEST(PictureIndexer, AVCAndHEVCNeedOnePicturePerEditUnit) {
    expectOnePicturePerEditUnit<MXFAVCIndexer>(avc("D0s"), "AVC indexer has picture element");
    expectOnePicturePerEditUnit<MXFHEVCIndexer>(join({HEVCSequence{}.unit(), HEVCPicture{}.unit(), hevcSlice(19)}),
                                                "HEVC indexer has picture element");
}

TEST(KeyPicture, ProbesStopAtTheFirstSlice) {
    // A generic lambda, so that it takes either probe function.
    const auto probe = [](auto isKeyPicture, const Bytes& bytes) {
        return isKeyPicture(bytes.data(), bytes.data() + bytes.size());
    };
    // Parameter sets are passed over, and an IDR unit is recognized by its type, with no slice
    // header needed.
    EXPECT_TRUE(probe(isAVCKeyPicture, hex("000001 67 000001 65")));
    // Here 65 is decimal, or 0x41, a slice that isn't IDR, so the slice type decides: 9 counts as
    // a key picture and 3 does not. The IDR unit after the second slice isn't reached.
    EXPECT_TRUE(probe(isAVCKeyPicture, nalUnit("u8:65 ue:3 ue:9")));
    EXPECT_FALSE(probe(isAVCKeyPicture, join({nalUnit("u8:65 ue:0 ue:3"), hex("000001 65")})));
    EXPECT_CHECK_FAILS(probe(isAVCKeyPicture, hex("000001 67 FF")), "valid AVC access unit");
    EXPECT_CHECK_FAILS(probe(isAVCKeyPicture, hex("000001")), "valid AVC NAL");
    EXPECT_CHECK_FAILS(probe(isAVCKeyPicture, hex("000001 E5")), "valid AVC NAL");

    // Type 24 is passed over and 23 is a key picture. Type 15 is a slice but no key picture, and
    // ends the search before 16.
    EXPECT_TRUE(probe(isHEVCKeyPicture, join({hevcUnit(24, ""), hevcUnit(23, "")})));
    EXPECT_FALSE(probe(isHEVCKeyPicture, join({hevcUnit(15, ""), hevcUnit(16, "")})));
    EXPECT_CHECK_FAILS(probe(isHEVCKeyPicture, {}), "valid HEVC access unit");
    EXPECT_CHECK_FAILS(probe(isHEVCKeyPicture, hex("000001")), "valid HEVC NAL");
}

} // namespace
} // namespace vexa::test
