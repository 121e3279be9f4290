/*
 * Sends a model to a metadata handler as a primer followed by its sets, or computes the size of
 * both without sending them. `model()` and `modelSize()` build the sets and the primer by the same
 * steps, so the size matches what is sent. Labels without a fixed tag get one here, once all
 * labels of the model are known.
 */
#include "vexa/metadata/model/model_coder.h"

#include "metadata/model/coded_model.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/coding.h"
#include "vexa/metadata/model/property_row.h"

namespace vexa {
namespace {

constexpr std::uint16_t lastStaticTag = 0x7FFF;
constexpr std::uint16_t lastDynamicTag = 0xFFFF;

// From 0x7FFF the first candidate is 0x8000; if 0x8000 and 0x8001 are taken, the result is 0x8002.
// Checking before the increment lets 0xFFFF be used but keeps the tag from wrapping to 0.
std::uint16_t nextFreeTag(const MXFPrimerByTag& taken, std::uint16_t tag) {
    do {
        util::check(tag < lastDynamicTag, "dynamic tag available");
        ++tag;
    } while (taken.contains(tag));
    return tag;
}

} // namespace

MXFMetadataModelCoder::MXFMetadataModelCoder(MXFMetadataHandler& output, MXFMetadataFactory& factory)
    : output_(output), factory_(factory) {}

void MXFMetadataModelCoder::startMetadata() {
    output_.startMetadata();
}

void MXFMetadataModelCoder::endMetadata() {
    output_.endMetadata();
}

void MXFMetadataModelCoder::model(const std::vector<std::shared_ptr<MetadataRoot>>& objects) {
    const CodedModel coded(objects, factory_);
    output_.primer(completePrimer(coded.labels()));
    for (const CodedModel::Entry& entry : coded.entries())
        output_.primedSet(entry.set);
}

MXFMetadataModelSize MXFMetadataModelCoder::modelSize(const std::vector<std::shared_ptr<MetadataRoot>>& objects,
                                                      std::uint8_t berLengthForm) {
    const CodedModel coded(objects, factory_);
    const MXFPrimer primer = completePrimer(coded.labels());
    // The primer pack and every set are counted with the same length form.
    const std::uint64_t keyAndLength = klvKeySize + berLengthFieldSize(berLengthForm);
    MXFMetadataModelSize size{.primerPackSize = keyAndLength + primerPackLength(primer)};
    for (const CodedModel::Entry& entry : coded.entries()) {
        util::check(localSetCoding(entry.set.key).tagType == TagType::twoBytes, "metadata tag type is 2 bytes");
        size.localSetsSize += keyAndLength + primedSetLength(entry.set);
    }
    return size;
}

MXFPrimer MXFMetadataModelCoder::allocateDynamicTags(const MXFPrimerByLabel& primer) {
    MXFPrimerByTag byTag;
    // Fixed tags go in first, so that a dynamic tag cannot take a number that a later label needs.
    for (const auto& [label, tag] : primer)
        if (tag != dynamicTag)
            util::check(byTag.emplace(tag, label).second, "consistent primer entry");
    std::uint16_t allocated = lastStaticTag;
    for (const auto& [label, tag] : primer) {
        if (tag == dynamicTag) {
            // The search continues from the last tag given out, so it does not test the lower ones
            // again.
            allocated = nextFreeTag(byTag, allocated);
            byTag.emplace(allocated, label);
        }
    }
    return {byTag.begin(), byTag.end()};
}

MXFPrimer MXFMetadataModelCoder::completePrimer(const MXFPrimerByLabel& labels) {
    MXFPrimer primer = allocateDynamicTags(labels);
    // The handler may change the primer, so this has to come before the primer is measured or
    // sent.
    output_.extendPrimer(primer);
    return primer;
}

} // namespace vexa
