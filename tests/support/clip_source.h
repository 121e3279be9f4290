#pragma once

#include "support/bytes.h"
#include "support/sample_metadata.h"
#include "vexa/toolkit/driver/default_configuration.h"
#include "vexa/toolkit/driver/driver.h"

#include <memory>
#include <vector>

namespace vexa::test {

/// A source over elements in memory. Each list is repeated for as long as the clip lasts.
class ClipSource : public VEXAAS11Source {
public:
    /// A clip of `metadata->duration` edit units, or of ten when that is unknown, still without elements.
    explicit ClipSource(std::shared_ptr<VEXADefaultMetadata> description);

    std::shared_ptr<VEXADefaultMetadata> metadata;
    std::shared_ptr<VEXAAS11Metadata> as11;
    std::int64_t length;
    bool segmented = false;
    bool cbe = false;
    std::vector<Bytes> pictures;            ///< Or DV frames.
    std::vector<std::vector<Bytes>> sounds; ///< A list for each track.
    std::vector<Bytes> ancData;
    MXFSystemItems packageItems;

    /// Gives each element of the format bytes of its own, as many as fit; pictures that are there stay.
    void fillWithPatterns(VEXADriverConfiguration&& configuration = VEXADefaultDriverConfiguration());

    /// The elements of an edit unit in the order of the file.
    std::vector<Bytes> elementsOf(std::int64_t unit) const;

    std::shared_ptr<VEXAMasterMetadata> getMasterMetadata() override { return metadata; }
    std::shared_ptr<MXFUIDGenerator> getUIDGenerator() override { return std::make_shared<CountingUIDGenerator>(); }
    std::shared_ptr<VEXAAS11Metadata> getAS11Metadata() override { return as11; }
    bool hasPictureMetadata() override { return false; }
    bool isSegmented() override { return segmented; }
    std::uint8_t getBERLengthForm() override { return 0x84; }
    bool isCBE() override { return cbe; }
    std::int64_t getPosition() override { return position_; }
    void rewind() override { position_ = -1; }
    bool nextEditUnit() override { return ++position_ < length; }
    SMPTE326MDateTime getUserStamp() override { return {}; }
    MXFSystemItems getPackageMetadata() override { return packageItems; }
    MXFSystemItems getPictureMetadata() override { return {}; }
    Buffer getD10PictureElement() override { return {}; }
    Buffer getD10SoundElement() override { return {}; }
    Buffer getCompoundElement() override { return current(pictures); }
    Buffer getMPEGPictureElement() override { return {}; }
    Buffer getRawPictureElement() override { return {}; }
    Buffer getAVCPictureElement() override { return {}; }
    Buffer getChannelSoundElement(std::uint32_t) override { return {}; }
    Buffer getPictureElement(VEXAEssenceFormat::Enum, std::uint32_t) override { return current(pictures); }
    Buffer getSoundElement(VEXAEssenceFormat::Enum, std::uint32_t track) override { return current(sounds.at(track)); }
    Buffer getDataElement() override { return current(ancData); }

protected:
    /// The current edit unit's element of a list.
    Buffer current(const std::vector<Bytes>& elements) const;

private:
    std::int64_t position_ = -1;
};

/// A closed group of three tiny MPEG-2, AVC or HEVC pictures, or nothing for a family whose pictures are not parsed.
std::vector<Bytes> sampleGroupOfPictures(EssenceFamily family);

/// `sampleMetadata` with essence for it.
std::shared_ptr<ClipSource> sampleClip(VEXAEssenceFormat::Enum format);

/// Turns a sample clip of MPEG into one of the MPEG-4 studio profile, without pictures.
void makeStudioProfile(ClipSource& clip);

/// Turns a sample clip of AVC into one of AVC-Intra 100, without pictures.
void makeAVCIntra(ClipSource& clip);

/// The file that a driver writes.
Bytes fileFrom(VEXADriver& driver);

/// The file that a new driver writes from the start of a source.
Bytes fileFrom(const std::shared_ptr<VEXASource>& source, std::shared_ptr<VEXADriverConfiguration> configuration = {});

} // namespace vexa::test
