#include "vexa/klv/coding.h"

#include "klv/key_coding.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/smpte_key.h"
#include "vexa/util/parse_error.h"

#include <algorithm>
#include <array>

namespace vexa {
namespace {

using namespace keycoding;

constexpr std::uint8_t lengthTypeBits = 0x60;
constexpr unsigned lengthTypeShift = 5;

/// The registry byte of a local set with BER lengths, by `TagType`.
constexpr std::array<std::uint8_t, 3> localSetRegistries{0x03, 0x13, 0x1B};
enum WrapperRegistry : std::uint8_t { simpleWrappers = 1, complexWrappers };

constexpr std::array<std::uint8_t, 3> fixedFieldSizes{1, 2, 4};

std::uint8_t registryIn(Category category, const KLVKey& key, std::string_view condition) {
    util::check(isSMPTEKey(key) && key[categoryByte] == category, condition);
    return key[registryByte];
}

std::uint32_t lengthTypeOf(std::uint8_t registry) {
    return static_cast<std::uint32_t>(registry & lengthTypeBits) >> lengthTypeShift;
}

} // namespace

KLVElementKind elementKind(const KLVKey& key) {
    return elementKindOf(key);
}

std::string_view elementKindName(KLVElementKind kind) {
    static constexpr std::array<std::string_view, 7> names{
        "individual item",      "label",  "universal set", "local set", "fixed length pack",
        "variable length pack", "wrapper"};
    return names[static_cast<std::size_t>(kind)];
}

LocalSetCoding localSetCoding(const KLVKey& key) {
    const std::uint8_t registry = registryIn(groups, key, "valid local set key");
    const auto tagCoding = std::ranges::find(localSetRegistries, registry & ~lengthTypeBits);
    klvutil::checkParse(tagCoding != localSetRegistries.end(), klvutil::invalidCoding, "invalid local set type",
                        registry);
    return {lengthTypeOf(registry), static_cast<std::uint32_t>(tagCoding - localSetRegistries.begin())};
}

std::uint32_t variableLengthPackLengthType(const KLVKey& key) {
    const std::uint8_t registry = registryIn(groups, key, "valid variable length pack key");
    klvutil::checkParse((registry & ~lengthTypeBits) == variableLengthPacks, klvutil::invalidCoding,
                        "invalid variable length pack type", registry);
    return lengthTypeOf(registry);
}

bool wrapperKind(const KLVKey& key) {
    const std::uint8_t registry = registryIn(wrappers, key, "valid wrapper key");
    klvutil::checkParse(registry == simpleWrappers || registry == complexWrappers, klvutil::invalidCoding,
                        "invalid wrapper type", registry);
    return registry == simpleWrappers;
}

std::uint8_t tagFieldSize(std::uint32_t tagType) {
    util::check(tagType <= TagType::fourBytes, "valid tag type");
    return fixedFieldSizes[tagType];
}

std::uint8_t lengthFieldSize(std::uint32_t lengthType, std::uint8_t berForm) {
    util::check(lengthType <= LengthType::fourBytes, "valid length type");
    return lengthType == LengthType::ber ? berLengthFieldSize(berForm)
                                         : fixedFieldSizes[lengthType - LengthType::oneByte];
}

} // namespace vexa
