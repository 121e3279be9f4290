#pragma once

#include "support/sample_metadata.h"
#include "vexa/formats/metadata_model.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/content_storage.h"
#include "vexa/metadata/structure/package.h"
#include "vexa/util/check.h"

namespace vexa::test {

/// The object as the class that a test expects it to be.
template <typename Set, typename Base>
Set& as(const std::shared_ptr<Base>& object) {
    return util::present(dynamic_cast<Set*>(object.get()), "object has the expected class");
}

/// A model built with counting UIDs, and short ways to its sets.
struct Model {
    std::shared_ptr<Preface> preface;

    explicit Model(const std::shared_ptr<VEXAMasterMetadata>& metadata, bool forceAVCSubDescriptor = false)
        : preface(
              createVEXAMetadataModel(metadata, std::make_shared<CountingUIDGenerator>(), {forceAVCSubDescriptor})) {}

    ContentStorage& storage() const { return *preface->getContentStorage(); }
    MaterialPackage& material() const { return as<MaterialPackage>(storage().getPackageAt(0)); }
    SourcePackage& source() const { return as<SourcePackage>(storage().getPackageAt(1)); }
    MultipleDescriptor& multiple() const { return as<MultipleDescriptor>(source().getDescriptor()); }

    template <typename Descriptor = CDCIPictureDescriptor>
    Descriptor& picture() const {
        return as<Descriptor>(multiple().getSubDescriptorAt(0));
    }

    template <typename Descriptor = SoundDescriptor>
    Descriptor& sound(std::uint32_t track) const {
        return as<Descriptor>(multiple().getSubDescriptorAt(1 + track));
    }
};

/// The sequence of a package's track.
inline Sequence& sequenceOf(GenericPackage& package, std::uint32_t track) {
    return as<Sequence>(package.getTrackAt(track)->getSegment());
}

/// The one component of a package's track.
template <typename Set>
Set& componentOf(GenericPackage& package, std::uint32_t track) {
    return as<Set>(sequenceOf(package, track).getComponentAt(0));
}

} // namespace vexa::test
