/*
 * Turns an HEVC profile number and its constraint flags into a picture coding label, and the flags
 * alone into a chroma subsampling. hevcPictureEssenceCoding reduces its input to intra,
 * subsampling and depth, and codingFor looks these three up in a single table. A combination
 * without a row fails a check instead of yielding a label.
 */
#include "vexa/formats/picture/hevc.h"

#include "formats/table_lookup.h"

namespace vexa {
namespace {

struct HEVCCoding {
    bool intra;
    Subsampling subsampling;
    std::uint32_t depth;
    KLVKey coding;
};

constexpr HEVCCoding hevcCodings[] = {
    {false, subsampling420, 8, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.41.10.01"_ul},
    {false, subsampling420, 10, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.41.20.01"_ul},
    {false, subsampling420, 12, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.41.30.01"_ul},
    {false, subsampling422, 10, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.42.20.01"_ul},
    {false, subsampling422, 12, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.42.30.01"_ul},
    {false, subsampling444, 8, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.43.10.01"_ul},
    {false, subsampling444, 10, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.43.20.01"_ul},
    {false, subsampling444, 12, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.43.30.01"_ul},
    {true, subsampling420, 8, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.44.10.01"_ul},
    {true, subsampling420, 10, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.44.20.01"_ul},
    {true, subsampling420, 12, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.44.30.01"_ul},
    {true, subsampling422, 10, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.45.20.01"_ul},
    {true, subsampling422, 12, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.45.30.01"_ul},
    {true, subsampling444, 8, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.46.10.01"_ul},
    {true, subsampling444, 10, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.46.20.01"_ul},
    {true, subsampling444, 12, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.46.30.01"_ul},
    {true, subsampling444, 16, "06.0e.2b.34.04.01.01.0d.04.01.02.02.01.46.50.01"_ul},
};

constexpr const char* knownConstraints = "recognized HEVC profile constraints for picture essence coding";

// Tests the flags from the smallest depth up, so the tightest limit wins when several are set:
// max10Bit together with max12Bit gives 10. With none of the three the result is 16, for which the
// table has one row, intra 4:4:4.
std::uint32_t maxDepth(std::uint16_t constraint) {
    if (constraint & HEVCConstraint::max8Bit)
        return 8;
    if (constraint & HEVCConstraint::max10Bit)
        return 10;
    return constraint & HEVCConstraint::max12Bit ? 12 : 16;
}

// The reference points into the table, so it stays valid for the whole run. 4:2:2 at 8 bits, for
// example, has no row and fails the check.
const KLVKey& codingFor(bool intra, const Subsampling& subsampling, std::uint32_t depth) {
    const auto* found = findRow(hevcCodings, [&](const HEVCCoding& row) {
        return row.intra == intra && row.subsampling == subsampling && row.depth == depth;
    });
    util::check(found != nullptr, knownConstraints);
    return found->coding;
}

} // namespace

const KLVKey& hevcPictureEssenceCoding(std::uint8_t generalProfileIdc, std::uint16_t profileConstraint) {
    const bool intra = (profileConstraint & HEVCConstraint::intra) != 0;
    if (generalProfileIdc == HEVCProfile::rangeExtensions) {
        // Flags that the table cannot express must be refused before the lookup. max14Bit alone
        // would otherwise leave maxDepth as 16 and could take the 16-bit label.
        constexpr unsigned unlabelled =
            HEVCConstraint::maxMonochrome | HEVCConstraint::onePictureOnly | HEVCConstraint::max14Bit;
        util::check((profileConstraint & unlabelled) == 0, knownConstraints);
        return codingFor(intra, hevcSubsampling(profileConstraint), maxDepth(profileConstraint));
    }
    util::check(isOneOf(generalProfileIdc, HEVCProfile::main, HEVCProfile::main10),
                "recognized HEVC profile for picture essence coding");
    // Intra labels are given to range extensions alone. The other flags have no effect here, as
    // the profile number settles the depth.
    util::check(!intra, knownConstraints);
    return codingFor(false, subsampling420, generalProfileIdc == HEVCProfile::main ? 8 : 10);
}

// The tighter limit is tested first and wins when both flags are set. With neither set the result
// is 4:4:4.
Subsampling hevcSubsampling(std::uint16_t profileConstraint) {
    if (profileConstraint & HEVCConstraint::max420Chroma)
        return subsampling420;
    return profileConstraint & HEVCConstraint::max422Chroma ? subsampling422 : subsampling444;
}

} // namespace vexa
