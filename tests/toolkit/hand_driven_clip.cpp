/*
 * Builds a small MXF file by sending a writer its events one by one. The clip's constructor makes
 * the model and the pictures, and a local helper turns them into a header, one body partition for
 * two pictures, and a footer. One partition pack and one index segment are reused throughout, so
 * the fields that differ must be set or reset before each pack is sent. Index entries collected in
 * one body partition go out at the start of the next partition, so the footer must come last to
 * index the final pair.
 */
#include "toolkit/hand_driven_clip.h"

#include "support/recorders.h"
#include "support/sample_metadata.h"
#include "vexa/formats/metadata_model.h"
#include "vexa/toolkit/package_metadata.h"
#include "vexa/util/locator.h"

namespace vexa::test {
namespace {

constexpr std::uint32_t kag = 512;
constexpr std::uint32_t indexSID = 1;

class ClipWriter {
public:
    ClipWriter(const HandDrivenClip& clip, VEXAWriter& writer) : clip_(clip), writer_(writer) {
        pack_.minorVersion = clip.minorVersion;
        pack_.kagSize = kag;
        pack_.operationalPattern = clip.model->getOperationalPattern();
        pack_.essenceContainers = clip.model->getEssenceContainers();
        segment_.indexEditRate = {25, 1};
        segment_.indexSID = indexSID;
        segment_.bodySID = HandDrivenClip::bodySID;
    }

    void write() {
        structure().startStream();
        writeHeader();
        // Pictures are taken in pairs and looked up without a bounds check, so their number must
        // be even.
        for (std::size_t unit = 0; unit < clip_.pictures.size(); unit += 2)
            writeBody(unit);
        // The pack still describes the last body partition here. The footer carries no essence, so
        // both fields are cleared, but it still writes the index of the last two edit units.
        pack_.bodySID = 0;
        pack_.bodyOffset = 0;
        structure().endPartition(startIndexedPartition(PartitionKind::footer));
        structure().randomIndexPack({});
        structure().endStream(false);
    }

private:
    MXFStructureHandler& structure() { return writer_.getStructureHandler(); }
    std::uint64_t streamOffset() { return static_cast<std::uint64_t>(writer_.getEssenceLocator().streampos()); }

    void writeHeader() {
        const KLVKey key = partitionPackKey(PartitionKind::header, PartitionStatus::closedComplete);
        pack_.headerByteCount = clip_.headerByteCount;
        structure().partitionPack(key, pack_, 0);
        VEXAMetadataHandler& metadata = writer_.getMetadataHandler();
        metadata.startMetadata();
        metadata.model({clip_.model});
        for (const std::string& document : clip_.documents)
            metadata.xmlMetadata(document.data(), document.size());
        metadata.endMetadata();
        structure().endPartition(key);
        // The same pack is sent again for the body partitions and the footer, which hold no header
        // metadata, so the count must not linger.
        pack_.headerByteCount = 0;
    }

    KLVKey startIndexedPartition(PartitionKind kind) {
        const KLVKey key = partitionPackKey(kind, PartitionStatus::closedComplete);
        // Pending entries decide whether there is an index: the first body partition has none, the
        // second indexes units 0 and 1.
        const bool indexed = !segment_.indexEntryArray.empty();
        pack_.indexSID = indexed ? indexSID : 0;
        // The count goes out in the pack before the segment is written, so it is announced as one
        // grid unit of 512 bytes.
        pack_.indexByteCount = indexed ? kag : 0;
        structure().partitionPack(key, pack_, 0);
        if (indexed) {
            segment_.indexDuration = std::ssize(segment_.indexEntryArray);
            writer_.getIndexHandler().startIndex();
            writer_.getIndexHandler().indexTableSegment(segment_);
            writer_.getIndexHandler().endIndex();
            // The next segment starts where this one stops, at 0, 2 and then 4. The duration must
            // be taken before the entries are cleared.
            segment_.indexStartPosition += segment_.indexDuration;
            segment_.indexEntryArray.clear();
        }
        return key;
    }

    void writeBody(std::size_t firstUnit) {
        pack_.bodySID = HandDrivenClip::bodySID;
        pack_.bodyOffset = streamOffset();
        const KLVKey key = startIndexedPartition(PartitionKind::body);
        writer_.getGCStructureHandler().startStream(kag);
        writeEditUnit(firstUnit);
        writeEditUnit(firstUnit + 1);
        writer_.getGCStructureHandler().endStream();
        structure().endPartition(key);
    }

    void writeEditUnit(std::size_t unit) {
        // The offset is taken before the content package starts, so that the entry points at the
        // system item in front of the picture.
        segment_.indexEntryArray.push_back({.streamOffset = streamOffset()});
        MXFGCStructureHandler& container = writer_.getGCStructureHandler();
        container.startContentPackage();
        container.startVariableSizeElement(0);
        MXFSDTICPSystemMetadata system;
        system.continuityCount = static_cast<std::uint16_t>(unit);
        writer_.getSDTICPSystemHandler().systemMetadata(system);
        const Bytes mark = createVEXAPackageKLVMetadata(L"mark " + std::to_wstring(unit));
        writer_.getSDTICPSystemHandler().packageMetadata(createVEXAPackageMetadata(UMID::zero(), mark));
        container.endVariableSizeElement();

        container.startVariableSizeElement(0);
        const Bytes& picture = clip_.pictures[unit];
        writer_.getEssenceHandler().pictureElement(clip_.pictureKey, util::asChars(picture.data()), picture.size());
        container.endVariableSizeElement();
        container.endContentPackage();
    }

    const HandDrivenClip& clip_;
    VEXAWriter& writer_;
    MXFPartitionPack pack_;
    MXFIndexTableSegment segment_;
};

} // namespace

HandDrivenClip::HandDrivenClip() : model(createVEXAMetadataModel(sampleMetadata(VEXAEssenceFormat::mpegAES3))) {
    for (std::size_t unit = 0; unit < duration; ++unit) {
        Bytes& picture = pictures.emplace_back(600 + 100 * unit);
        // The remainder is taken first, so the largest value is 5 + 250 = 255, which still fits a
        // byte. Unit 0 starts with 0 and unit 5 with 5.
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<std::uint8_t>(unit + i % 251);
    }
}

void HandDrivenClip::writeTo(VEXAWriter& writer) const {
    ClipWriter(*this, writer).write();
}

Bytes HandDrivenClip::bytes() const {
    const auto stream = std::make_shared<std::ostringstream>();
    writeTo(*createVEXAWriter(stream));
    return bytesOf(stream->str());
}

} // namespace vexa::test
