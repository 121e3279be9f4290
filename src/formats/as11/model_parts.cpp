/*
 * Finds the model parts that AS-11 work starts from: the content storage, and a source package's
 * essence descriptors sorted by kind.
 */
#include "formats/as11/model_parts.h"

#include "vexa/metadata/descriptors/multiple_descriptor.h"

namespace vexa::as11 {

ContentStorage& contentStorage(Preface& preface) {
    return util::present(preface.getContentStorage(), "model has a ContentStorage");
}

// Only one level is opened. A package without a descriptor yields a list holding one null, so
// callers must allow for that.
std::vector<std::shared_ptr<GenericDescriptor>> trackDescriptors(SourcePackage& package) {
    const auto multiple = std::dynamic_pointer_cast<MultipleDescriptor>(package.getDescriptor());
    if (!multiple)
        return {package.getDescriptor()};
    std::vector<std::shared_ptr<GenericDescriptor>> descriptors;
    for (std::size_t i = 0; i < multiple->getSubDescriptorCount(); ++i)
        descriptors.push_back(multiple->getSubDescriptorAt(i));
    return descriptors;
}

EssenceDescriptors collectEssenceDescriptors(const std::shared_ptr<SourcePackage>& package) {
    EssenceDescriptors found;
    for (const auto& descriptor : trackDescriptors(util::present(package, "has source package"))) {
        // A later picture descriptor replaces an earlier one, while sound descriptors accumulate
        // in order, which is how label groups are matched to them. Nulls and other kinds are
        // dropped.
        if (auto picture = std::dynamic_pointer_cast<PictureDescriptor>(descriptor))
            found.picture = std::move(picture);
        else if (auto sound = std::dynamic_pointer_cast<SoundDescriptor>(descriptor))
            found.sound.push_back(std::move(sound));
    }
    return found;
}

} // namespace vexa::as11
