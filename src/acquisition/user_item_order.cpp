/*
 * Keeps a table of known set identifiers with the tags of the items that belong to each, and
 * expands the matching entry into a list of dark keys. A rule pairs an identifier pattern with
 * runs of tags, and the runs are taken in the order they stand in. That order need not be
 * numerical: one rule puts 0xE437 after 0xE43B, so sorting the runs would change the result.
 */
#include "acquisition/user_item_order.h"

#include "vexa/acquisition/dark_key.h"

namespace vexa {
namespace {

/// Consecutive tags, both ends included.
struct TagRun {
    std::uint16_t first;
    // A run given one number holds one tag, so {0xE203} is 0xE203 alone. The end must stay below
    // 0xFFFF, because the 16-bit counter that walks the run would wrap to 0 and never pass it.
    std::uint16_t last = first;
};

struct OrderRule {
    KLVKeyPattern identifiers;
    std::vector<TagRun> tags;
};

/// One identifier, in any version.
constexpr KLVKeyPattern exact(const KLVKey& identifier) {
    // A zero in the mask leaves that byte out of the comparison, here byte 7, counted from zero.
    return {identifier, "ff.ff.ff.ff.ff.ff.ff.00.ff.ff.ff.ff.ff.ff.ff.ff"_ul};
}

/// The identifiers that differ in bytes 10 and 11 only.
constexpr KLVKeyPattern family(const KLVKey& identifier) {
    return {identifier, "ff.ff.ff.ff.ff.ff.ff.ff.ff.ff.00.00.ff.ff.ff.ff"_ul};
}

/// No identifier matches two rules.
const std::vector<OrderRule>& orderRules() {
    // Built on the first call and kept from then on, so later calls just search it.
    static const std::vector<OrderRule> rules{
        {exact("85.10.08.00.46.78.03.1c.57.ea.e0.3d.33.f9.11.e0"_ul), {{0xE001, 0xE005}}},
        {family("96.69.08.00.46.78.03.1c.20.4f.00.00.f0.c0.11.81"_ul),
         {{0xE20A, 0xE20D},
          {0xE210, 0xE214},
          {0xE203},
          {0xE201},
          {0xE208},
          {0xE209},
          {0xE207},
          {0xE215},
          {0xE202},
          {0x8007}}},
        {family("96.69.08.00.46.78.03.1c.20.50.00.00.f0.c0.11.81"_ul),
         {{0xE101},
          {0xE102},
          {0xE116, 0xE119},
          {0xE10F},
          {0xE110},
          {0xE103},
          {0xE104},
          {0xE10A},
          {0xE105, 0xE107},
          {0xE10B},
          {0xE10C},
          {0xE111, 0xE115},
          {0xE108},
          {0xE10D},
          {0xE10E},
          {0xE109}}},
        {exact("85.10.08.00.46.78.03.1c.f1.a5.ba.cd.33.f9.11.e0"_ul), {{0xE011}, {0xE012}}},
        {exact("85.1d.08.00.46.78.03.1c.e8.1f.06.f5.a8.84.11.e2"_ul), {{0xE021}, {0x8500, 0x8512}, {0x851D}, {0x851E}}},
        {family("96.69.08.00.46.78.03.1c.20.51.00.00.f0.c0.11.81"_ul), {{0xE300, 0xE304}}},
        {exact("85.10.08.00.46.78.03.1c.51.5e.1a.19.33.f9.11.e0"_ul), {{0x8410, 0x8419}}},
        {exact("85.10.08.00.46.78.03.1c.50.54.5a.4d.33.f9.11.e0"_ul), {{0x8420}, {0x8421}}},
        {exact("96.69.08.00.46.78.03.1c.20.53.00.00.f0.c0.11.81"_ul), {{0xE400, 0xE40F}, {0xE450}}},
        {exact("96.69.08.00.46.78.03.1c.20.53.00.01.f0.c0.11.81"_ul), {{0xE410, 0xE416}}},
        {exact("96.69.08.00.46.78.03.1c.20.53.00.02.f0.c0.11.81"_ul), {{0xE420, 0xE424}, {0xE42F}, {0xE425}}},
        {exact("96.69.08.00.46.78.03.1c.20.53.00.03.f0.c0.11.81"_ul),
         {{0xE430, 0xE436}, {0xE438, 0xE43B}, {0xE437}, {0xE43C, 0xE43E}}},
        {exact("96.69.08.00.46.78.03.1c.20.53.00.04.f0.c0.11.81"_ul),
         {{0xE440, 0xE446}, {0xE448, 0xE44B}, {0xE447}, {0xE44C}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.00.f0.c0.11.81"_ul), {{0xE500, 0xE504}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.01.f0.c0.11.81"_ul), {{0xE510, 0xE52A}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.02.f0.c0.11.81"_ul), {{0xE530, 0xE539}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.03.f0.c0.11.81"_ul), {{0xE540, 0xE564}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.04.f0.c0.11.81"_ul), {{0xE570, 0xE57B}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.05.f0.c0.11.81"_ul), {{0xE580, 0xE583}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.06.f0.c0.11.81"_ul), {{0xE590, 0xE593}}},
        {exact("81.30.08.00.46.78.03.1c.c9.63.00.00.c3.15.11.bc"_ul), {{0xEF00, 0xEF05}}},
        {exact("96.69.08.00.46.78.03.1c.20.54.00.07.f0.c0.11.81"_ul), {{0xE5A0}}},
        {exact("8a.39.08.00.46.78.03.1c.2f.54.90.00.95.33.11.ef"_ul), {{0xEE00}}},
    };
    return rules;
}

} // namespace

// Tries every rule without stopping at a match, so the tags of two matching rules would run
// together in one list. Both ends of a run count: 0xE001 to 0xE005 becomes five keys.
std::vector<KLVKey> userItemOrder(const KLVKey& setIdentifier) {
    std::vector<KLVKey> keys;
    for (const OrderRule& rule : orderRules())
        if (rule.identifiers.matches(setIdentifier))
            for (const TagRun& run : rule.tags)
                for (std::uint16_t tag = run.first; tag <= run.last; ++tag)
                    keys.push_back(darkAcquisitionMetadataKey(tag));
    return keys;
}

} // namespace vexa
