#include "vexa/util/umid.h"

#include "vexa/util/check.h"
#include "vexa/util/uid.h"

#include <algorithm>
#include <array>

namespace vexa {
namespace {

// SMPTE ST 330, 5.2 to 5.5.
constexpr std::array<std::uint8_t, 10> labelPrefix{0x06, 0x0A, 0x2B, 0x34, 0x01, 0x01, 0x01, 0x05, 0x01, 0x01};
constexpr std::size_t materialTypeByte = 10;
constexpr std::size_t methodByte = 11;
constexpr std::size_t lengthByte = 12;
constexpr std::size_t instanceNumberOffset = 13;
constexpr std::size_t instanceNumberSize = 3;
constexpr std::size_t materialNumberOffset = 16;

constexpr std::uint8_t materialNotIdentified = 0x0F;
constexpr std::uint8_t uuidMaterialAndCopyInstanceMethod = 0x23;
constexpr std::uint32_t lastInstanceNumber = 0xFFFFFF;

std::size_t sizeOfKind(std::uint32_t kind) {
    return kind == UMID::extended ? UMID::extendedSize : UMID::basicSize;
}

void checkSize(const UMID& umid) {
    util::check(umid.bytes.size() >= sizeOfKind(umid.kind), "valid UMID size");
}

} // namespace

UMID::UMID() : UMID(materialNotIdentified, basic) {}

UMID::UMID(std::uint8_t materialType, std::uint32_t umidKind) : UMID(nullptr, umidKind) {
    generateUMID(*this, materialType);
}

UMID::UMID(std::nullptr_t, std::uint32_t umidKind) : kind(umidKind), bytes(sizeOfKind(umidKind)) {}

ByteSpan UMID::checkedBytes() const {
    checkSize(*this);
    return ByteSpan(bytes).first(sizeOfKind(kind));
}

UMID newUMID() {
    return {};
}

void generateUMID(UMID& umid, std::uint8_t materialType) {
    setUMIDLabel(umid);
    umid.bytes[materialTypeByte] = materialType;
    umid.bytes[methodByte] = uuidMaterialAndCopyInstanceMethod;
    setUMIDInstanceNumber(umid, 0);
    std::ranges::copy(generateUUID().bytes, &umid.bytes[materialNumberOffset]);
}

void setUMIDLabel(UMID& umid) {
    checkSize(umid);
    std::ranges::copy(labelPrefix, umid.bytes.begin());
    umid.bytes[lengthByte] = static_cast<std::uint8_t>(sizeOfKind(umid.kind) - instanceNumberOffset);
}

void setUMIDInstanceNumber(UMID& umid, std::uint32_t instanceNumber) {
    util::check(instanceNumber <= lastInstanceNumber, "valid UMID instance number");
    checkSize(umid);
    util::storeBigEndian(&umid.bytes[instanceNumberOffset], instanceNumber, instanceNumberSize);
}

} // namespace vexa
