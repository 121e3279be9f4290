/*
 * Translates between ProRes profile numbers, subsampling and picture coding labels through one
 * table. Lookups by number share profileNumbered, while proResProfile searches the same rows by
 * label and so reverses proResPictureEssenceCoding. This holds as long as numbers and labels stay
 * unique in the table.
 */
#include "vexa/formats/picture/prores.h"

#include "formats/table_lookup.h"

namespace vexa {
namespace {

struct Profile {
    std::uint16_t number;
    Subsampling subsampling;
    KLVKey coding;
};

constexpr Profile profiles[] = {
    {ProResProfile::proxy422, subsampling422, "06.0e.2b.34.04.01.01.0d.04.01.02.02.03.06.01.00"_ul},
    {ProResProfile::lt422, subsampling422, "06.0e.2b.34.04.01.01.0d.04.01.02.02.03.06.02.00"_ul},
    {ProResProfile::standard422, subsampling422, "06.0e.2b.34.04.01.01.0d.04.01.02.02.03.06.03.00"_ul},
    {ProResProfile::hq422, subsampling422, "06.0e.2b.34.04.01.01.0d.04.01.02.02.03.06.04.00"_ul},
    {ProResProfile::standard4444, subsampling444, "06.0e.2b.34.04.01.01.0d.04.01.02.02.03.06.05.00"_ul},
    {ProResProfile::xq4444, subsampling444, "06.0e.2b.34.04.01.01.0d.04.01.02.02.03.06.06.00"_ul},
};

// Gives both lookups by number the same failure: a number without a row is refused, with no
// default profile.
const Profile& profileNumbered(std::uint16_t number) {
    return requireRow(profiles, &Profile::number, number, "recognized ProRes profileAndLevel");
}

} // namespace

const KLVKey& proResPictureEssenceCoding(std::uint16_t profile) {
    return profileNumbered(profile).coding;
}

Subsampling proResSubsampling(std::uint16_t profile) {
    return profileNumbered(profile).subsampling;
}

std::uint16_t proResProfile(const KLVKey& label) {
    return requireRow(profiles, &Profile::coding, label, "recognized ProRes essence coding").number;
}

} // namespace vexa
