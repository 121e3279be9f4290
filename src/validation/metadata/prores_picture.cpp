/*
 * Holds a picture descriptor against the ProRes profile named by its coding label. The label is
 * resolved first, because the subsampling it yields decides which component values and which alpha
 * depth are accepted. Descriptors that are not CDCI skip the component check but are still asked
 * for coding equations and colour primaries.
 */
#include "formats/table_lookup.h"
#include "validation/metadata/raster.h"
#include "vexa/formats/picture/prores.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/util/klv_key_pattern.h"

namespace vexa {
namespace {

constexpr KLVKeyPattern proResCodings = "06.0e.2b.34.04.01.01.0d.04.01.02.02.03.06.00.00"_pattern;

/// Returns the subsampling of the profile, when the coding names one.
std::optional<Subsampling> checkCoding(const PictureDescriptor& picture, const Reporter& report) {
    constexpr std::string_view name = "PictureEssenceCoding";
    if (!report.requirePresent(picture.hasPictureEssenceCoding(), name))
        return std::nullopt;
    const KLVKey& coding = picture.getPictureEssenceCoding();
    // Tries each profile number in turn, which relies on the numbers being contiguous from
    // proxy422 to xq4444.
    for (std::uint16_t profile = ProResProfile::proxy422; profile <= ProResProfile::xq4444; ++profile) {
        if (coding == proResPictureEssenceCoding(profile))
            return proResSubsampling(profile);
    }
    // No profile matched, so the first condition is plainly false; the second separates an unknown
    // label within the ProRes pattern from a foreign one.
    report.checkValue(false, proResCodings.matches(coding), name);
    return std::nullopt;
}

void checkComponents(const CDCIPictureDescriptor& cdci, const std::optional<Subsampling>& subsampling,
                     const Reporter& report) {
    // An empty subsampling is unequal to 4:2:2, so with an unknown profile an alpha depth is
    // tolerated if it is 8 or 16.
    if (subsampling == subsampling422)
        report.expectAbsent(!cdci.hasAlphaSamplingDepth(), "AlphaSamplingDepth");
    else if (cdci.hasAlphaSamplingDepth())
        report.requireValue(isOneOf(cdci.getAlphaSamplingDepth(), 8U, 16U), "AlphaSamplingDepth");
    if (!subsampling)
        return;
    if (report.requirePresent(cdci.hasVerticalSubsampling(), "VerticalSubsampling"))
        report.requireValue(cdci.getVerticalSubsampling() == subsampling->second, "VerticalSubsampling");
    report.requireValue(cdci.getHorizontalSubsampling() == subsampling->first, "HorizontalSubsampling");
}

} // namespace

void validateProResPicture(const PictureDescriptor& picture, const CheckContext& context) {
    const Reporter report(context, &picture, PictureDescriptor::className());
    const auto subsampling = checkCoding(picture, report);
    if (const auto* cdci = dynamic_cast<const CDCIPictureDescriptor*>(&picture))
        checkComponents(*cdci, subsampling, report.as(CDCIPictureDescriptor::className()));
    report.expectPresent(picture.hasCodingEquations(), "CodingEquations");
    report.expectPresent(picture.hasColourPrimaries(), "ColourPrimaries");
}

} // namespace vexa
