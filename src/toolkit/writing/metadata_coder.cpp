/*
 * Codes metadata models and XML documents as KLV for an output handler. Models go through the
 * model coder, which settles the tags, to the set coder, which writes to the monitor in front of
 * the output; XML documents go to the monitor directly. The model coder refers to both the set
 * coder and the factory, so replacing either calls for a new model coder as well.
 */
#include "toolkit/writing/metadata_coder.h"

#include "toolkit/xml_metadata_key.h"
#include "vexa/klv/write_element.h"
#include "vexa/metadata/default_factory.h"
#include "vexa/metadata/model/property_row.h"

#include <algorithm>
#include <array>

namespace vexa {
namespace {

/// The instance UID, then the index table properties from the edit unit byte count to the index duration.
constexpr std::array<std::uint16_t, 10> indexSegmentTags{0x3C0A, 0x3F05, 0x3F06, 0x3F07, 0x3F08,
                                                         0x3F09, 0x3F0A, 0x3F0B, 0x3F0C, 0x3F0D};

class MXFMetadataPlusIndexPrimerCoder final : public MXFMetadataCoder {
public:
    using MXFMetadataCoder::MXFMetadataCoder;

    // Searches by label and not by tag, so a label that the primer already holds under another tag
    // gets no second entry.
    void extendPrimer(MXFPrimer& entries) override {
        for (const std::uint16_t tag : indexSegmentTags) {
            const KLVKey& label = staticPrimerByTag().at(tag);
            if (std::ranges::find(entries, label, &MXFPrimerEntry::second) == entries.end())
                entries.emplace_back(tag, label);
        }
    }
};

class MXFMetadtaPrimerOverrideModelCoder final : public MXFMetadataModelCoder {
public:
    MXFMetadtaPrimerOverrideModelCoder(MXFMetadataHandler& output, MXFMetadataFactory& factory,
                                       const MXFPrimer& presets)
        : MXFMetadataModelCoder(output, factory), presets_(presets) {}

protected:
    // Gives each preset tag to its label and takes it from another label that wants it. If A wants
    // 0x8001, B wants 0x8002 and a preset gives 0x8001 to B, then A is set to `dynamicTag` and B
    // to 0x8001.
    MXFPrimer allocateDynamicTags(const MXFPrimerByLabel& wanted) override {
        MXFPrimerByLabel tags = wanted;
        for (const auto& [tag, label] : presets_) {
            // The holder is looked up among the wanted tags, so the presets before this one do not count.
            const auto holder = std::ranges::find(wanted, tag, &MXFPrimerByLabel::value_type::second);
            if (holder != wanted.end())
                tags[holder->first] = dynamicTag;
            // Comes after the reset above, so a label that already wanted its preset tag gets it
            // back. The test keeps `tags[label]` from adding labels that nobody wants.
            if (tags.contains(label))
                tags[label] = tag;
        }
        return MXFMetadataModelCoder::allocateDynamicTags(tags);
    }

private:
    const MXFPrimer& presets_;
};

} // namespace

VEXAMetadataCoder::VEXAMetadataCoder(KLVHandler& output)
    : monitor_(&output), setCoder_(std::make_unique<MXFMetadataPlusIndexPrimerCoder>(monitor_)) {
    setMetadataFactory(nullptr);
}

void VEXAMetadataCoder::setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) {
    if (!factory)
        factory = createVEXADefaultMetadataFactory();
    // The presets are passed by reference, so tags set later reach this coder too. `factory_` is
    // replaced last, which keeps the former factory alive until the coder that refers to it is
    // gone.
    modelCoder_ = std::make_unique<MXFMetadtaPrimerOverrideModelCoder>(*setCoder_, *factory, presetTags_);
    factory_ = std::move(factory);
}

void VEXAMetadataCoder::abandonBlock() {
    // Clears the flag as it tests it; with no block open, the coders are kept.
    if (!std::exchange(inBlock_, false))
        return;
    setCoder_ = std::make_unique<MXFMetadataPlusIndexPrimerCoder>(monitor_);
    setMetadataFactory(factory_);
}

void VEXAMetadataCoder::startMetadata() {
    // Set before the call, so that a start which throws also leaves a block to abandon.
    inBlock_ = true;
    modelCoder_->startMetadata();
}

void VEXAMetadataCoder::endMetadata() {
    modelCoder_->endMetadata();
    // Not reached when the coder throws, so the block still counts as open and `abandonBlock` can
    // drop it.
    inBlock_ = false;
}

void VEXAMetadataCoder::xmlMetadata(const char* data, std::size_t size) {
    writeIndividualItem(monitor_, xmlMetadataKey, data, size);
}

} // namespace vexa
