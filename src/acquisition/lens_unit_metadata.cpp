/*
 * Ties the lens properties of a metadata set to their local tags and labels in one constant table,
 * which the factory passes on together with the set's key. The rows are not sorted by tag: 0x8008
 * and 0x8009 stand between 0x8000 and 0x8001. Since row order is writing order, sorting them would
 * change the sets that are written, and a new row belongs where its item should appear.
 */
#include "vexa/acquisition/lens_unit_metadata.h"

#include "vexa/acquisition/set_factories.h"
#include "vexa/acquisition/value_coders.h"

namespace vexa {
namespace {

using Set = LensUnitMetadata;

// The items are written in this order.
constexpr std::array lensUnitTable{
    row<Set::IrisInFNumberProperty>(0x8000, "06.0e.2b.34.01.01.01.0d.04.20.02.02.01.00.00.00"_ul),
    row<Set::IrisInTNumberProperty>(0x8008, "06.0e.2b.34.01.01.01.0d.04.20.02.02.08.00.00.00"_ul),
    row<Set::IrisRingPositionProperty>(0x8009, "06.0e.2b.34.01.01.01.0d.04.20.02.02.09.00.00.00"_ul),
    row<Set::FocusPositionFromImagePlaneProperty>(0x8001, "06.0e.2b.34.01.01.01.0d.04.20.02.02.02.00.00.00"_ul),
    row<Set::FocusPositionFromFrontLensVertexProperty>(0x8002, "06.0e.2b.34.01.01.01.0d.04.20.02.02.03.00.00.00"_ul),
    row<Set::FocusRingPositionProperty>(0x800A, "06.0e.2b.34.01.01.01.0d.04.20.02.02.0a.00.00.00"_ul),
    row<Set::MacroSettingProperty>(0x8003, "06.0e.2b.34.01.01.01.0d.04.20.02.02.04.00.00.00"_ul),
    row<Set::LensZoom35mmStillCameraEquivalentProperty>(0x8004, "06.0e.2b.34.01.01.01.0d.04.20.02.02.05.00.00.00"_ul),
    row<Set::LensZoomActualFocalLengthProperty>(0x8005, "06.0e.2b.34.01.01.01.0d.04.20.02.02.06.00.00.00"_ul),
    row<Set::ZoomRingPositionProperty>(0x800B, "06.0e.2b.34.01.01.01.0d.04.20.02.02.0b.00.00.00"_ul),
    row<Set::AnamorphicLensSqueezeRatioProperty>(0x800C, "06.0e.2b.34.01.01.01.0d.04.20.02.02.0c.00.00.00"_ul),
    row<Set::OpticalInversionProperty>(0x800D, "06.0e.2b.34.01.01.01.0d.04.20.02.02.0d.00.00.00"_ul),
    row<Set::OpticalExtenderMagnificationProperty>(0x8006, "06.0e.2b.34.01.01.01.0d.04.20.02.02.07.00.00.00"_ul),
    row<Set::LensAttributesProperty>(0x8007, "06.0e.2b.34.01.01.01.0d.03.02.03.02.02.10.01.00"_ul),
};

} // namespace

std::shared_ptr<LensUnitMetadata> LensUnitMetadata::create() {
    // The object starts out shared because the coder takes shared pointers and calls
    // shared_from_this() on what they hold.
    return std::shared_ptr<LensUnitMetadata>(new LensUnitMetadata);
}

LensUnitMetadataFactory::LensUnitMetadataFactory() : AcquisitionSetFactory(lensUnitSetKey, lensUnitTable) {}

} // namespace vexa
