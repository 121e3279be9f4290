#include "vexa/klv/fill_item.h"

#include "klv/fill_key_check.h"
#include "vexa/util/parse_error.h"
#include "vexa/util/text.h"

#include <algorithm>
#include <array>

namespace vexa {
namespace {

/// Lives in the library, so that an application and the DLL cannot end up with a slot each.
auto& versionSlot(std::ios_base& stream) {
    static const int index = std::ios_base::xalloc();
    return stream.iword(index);
}

} // namespace

std::uint8_t getFillItemKeyVersion(std::ios_base& stream) {
    return static_cast<std::uint8_t>(versionSlot(stream));
}

void setFillItemKeyVersion(std::ios_base& stream, std::uint8_t version) {
    versionSlot(stream) = version;
}

void writeZeroItem(KLVHandler& handler, const KLVKey& key, std::uint64_t length) {
    static constexpr std::array<char, 4096> zeros{};
    if (handler.startIndividualItem(key, length)) {
        for (std::uint64_t count = 0; length > 0; length -= count) {
            count = std::min<std::uint64_t>(length, zeros.size());
            handler.value(zeros.data(), count);
        }
    }
    handler.endIndividualItem(key);
}

void writeFillItem(KLVHandler& handler, std::uint64_t length, std::uint8_t berForm) {
    handler.berLengthForm(berForm);
    writeZeroItem(handler, fillItemKey, length);
}

KLVFillItemKeyFilter::KLVFillItemKeyFilter(KLVHandler* next, std::uint8_t expectedVersion)
    : DullKLVFilter(next), expectedVersion_(expectedVersion) {}

KLVFillItemKeyFilter::KLVFillItemKeyFilter(std::uint8_t expectedVersion)
    : KLVFillItemKeyFilter(nullptr, expectedVersion) {}

void KLVFillItemKeyFilter::startStream(bool accurateLengths) {
    reported_ = false;
    handler().startStream(accurateLengths);
}

bool KLVFillItemKeyFilter::startIndividualItem(const KLVKey& key, std::uint64_t length) {
    checkKey(key);
    return handler().startIndividualItem(key, length);
}

void KLVFillItemKeyFilter::endIndividualItem(const KLVKey& key) {
    checkKey(key);
    handler().endIndividualItem(key);
}

void KLVFillItemKeyFilter::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
}

void KLVFillItemKeyFilter::checkKey(const KLVKey& key) {
    if (!reported_ && FillKeyCheck::isUnexpectedFillItemKey(key, expectedVersion_))
        reported_ = FillKeyCheck::warnOfFillItemKey(key, errorHandler_);
}

bool FillKeyCheck::warnOfFillItemKey(const KLVKey& key, ErrorHandler* errorHandler) {
    if (errorHandler)
        errorHandler->warning(klvutil::unexpectedFillVersion,
                              "unexpected fill item key version - 0x" + util::toHex(key[KLVKey::versionByte], 2));
    return true;
}

} // namespace vexa
