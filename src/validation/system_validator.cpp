/*
 * Warns about system items that are late, missing or not allowed in the mode, and passes user
 * stamps to the cross validator with their edit unit. Each item moves stage_ on,
 * startContentPackage resets it, and endContentPackage judges presence and counts the package. A
 * proxy system element does its own counting and sets a stage that keeps endContentPackage from
 * counting again. Faults in stage order are reported each time, the others once for each
 * validator.
 */
#include "validation/system_validator.h"

#include "validation/messages.h"
#include "validation/profile.h"
#include "vexa/util/report_unless.h"

#include <algorithm>
#include <utility>

namespace vexa {
namespace {

constexpr std::string_view unexpectedSystemMetadata = "unexpected system metadata";
constexpr std::string_view unexpectedPackageMetadata = "unexpected package metadata";

// Puts the timecode behind the type byte with its lowest byte first: 0x0102 gives byte 1 the value
// 0x02 and byte 2 the value 0x01.
SMPTE326MDateTime stampOfProxyTimecode(std::uint64_t timecode) {
    SMPTE326MDateTime stamp;
    stamp[0] = SMPTE326MDateTime::timecodeType;
    for (std::size_t i = 0; i < sizeof timecode; ++i)
        stamp[1 + i] = static_cast<std::uint8_t>(timecode >> 8 * i);
    return stamp;
}

} // namespace

void VEXASystemValidator::OneWarning::unless(bool holds, const util::uuid& id, std::string_view text,
                                             ErrorHandler* errors) {
    // The exchange runs only when the rule is broken. It yields false the first time, which lets
    // the warning out, and true from then on.
    warningUnless(holds || std::exchange(given_, true), id, text, errors);
}

void VEXASystemValidator::systemMetadata(const MXFSDTICPSystemMetadata& metadata) {
    hasSystemMetadata_ = true;
    continuity_.unless(!nextContinuityCount_ || metadata.continuityCount == *nextContinuityCount_,
                       finding::continuityCount, "unexpected MXFSDTICPSystemMetadata.continuityCount", errors_);
    // Derived from the count seen and not from the one expected, so a gap is one mismatch. The
    // cast turns 65536 into 0.
    nextContinuityCount_ = static_cast<std::uint16_t>(metadata.continuityCount + 1);
    cross_.systemEssenceContainer(metadata.essenceContainer);

    const bool hasUserStamp = (metadata.systemMetadataBitmap & MXFSDTICPSystemMetadata::userStampBit) != 0;
    userStamp_.unless(hasUserStamp, finding::userStamp, "missing MXFSDTICPSystemMetadata.userStamp", errors_);
    if (hasUserStamp)
        checkUserStamp(metadata.userStamp);

    advanceTo(Stage::system, unexpectedSystemMetadata);
    next_.systemMetadata(metadata);
}

void VEXASystemValidator::packageMetadata(const MXFSystemItems& items) {
    hasPackageMetadata_ = true;
    advanceTo(Stage::package, unexpectedPackageMetadata);
    next_.packageMetadata(items);
    checkUMID(items);
}

void VEXASystemValidator::pictureMetadata(const MXFSystemItems& items) {
    advanceTo(Stage::picture, "unexpected picture metadata");
    next_.pictureMetadata(items);
}

void VEXASystemValidator::soundMetadata(const MXFSystemItems& items) {
    advanceTo(Stage::sound, "unexpected sound metadata");
    next_.soundMetadata(items);
}

void VEXASystemValidator::dataMetadata(const MXFSystemItems& items) {
    advanceTo(Stage::data, "unexpected data metadata");
    next_.dataMetadata(items);
}

void VEXASystemValidator::controlData(std::uint32_t tag, const Bytes& value) {
    advanceTo(Stage::control, "unexpected control element");
    next_.controlData(tag, value);
}

void VEXASystemValidator::startStream(std::uint64_t kagSize) {
    structure().startStream(kagSize);
    stage_ = Stage::start;
}

void VEXASystemValidator::endStream() {
    structure().endStream();
    stage_ = Stage::start;
}

void VEXASystemValidator::startContentPackage() {
    structure().startContentPackage();
    stage_ = Stage::start;
    hasSystemMetadata_ = false;
    hasPackageMetadata_ = false;
}

void VEXASystemValidator::endContentPackage() {
    structure().endContentPackage();
    // systemElement has already counted the edit units of a proxy package, and the presence rules
    // do not apply to it.
    if (stage_ != Stage::proxy) {
        ++position_;
        checkPresence();
    }
    // The highest stage, so an item that comes before the next package starts is reported as late.
    stage_ = Stage::end;
}

void VEXASystemValidator::systemElement(std::uint32_t frameCount, const std::vector<std::uint64_t>& timecodes) {
    if (proxy_)
        proxy_->systemElement(frameCount, timecodes);
    // One element can hold several edit units: three timecodes from position 10 are judged at 10,
    // 11 and 12 and leave 13. frameCount moves the position only if there are no timecodes.
    for (const std::uint64_t timecode : timecodes) {
        checkUserStamp(stampOfProxyTimecode(timecode));
        ++position_;
    }
    if (timecodes.empty())
        position_ += frameCount;
    stage_ = Stage::proxy;
}

void VEXASystemValidator::advanceTo(Stage stage, std::string_view textWhenLate) {
    // The comparison is strict, so a repeated stage is reported as well as a step back, while
    // skipped stages pass. The stage is set even then: after sound, a picture item warns and a
    // second sound item passes.
    warningUnless(stage_ < stage, finding::systemItem, textWhenLate, errors_);
    stage_ = stage;
}

void VEXASystemValidator::checkUMID(const MXFSystemItems& items) {
    const auto isUMID = [](const auto& item) { return item.first == umidItemTag; };
    // Looks behind the first item only, so a list without a UMID passes here and fails the next
    // rule. The test for an empty list keeps begin() + 1 in range.
    umidOrder_.unless(items.empty() || std::none_of(items.begin() + 1, items.end(), isUMID), finding::systemItem,
                      "UMID should be first item in package metadata", errors_);
    umidPresence_.unless(std::ranges::any_of(items, isUMID), finding::systemItem, "UMID not found in package metadata",
                         errors_);
}

void VEXASystemValidator::checkPresence() {
    // AS-11 reverses the rule: there both kinds of metadata must be absent.
    if (isAS11(mode_)) {
        systemPresence_.unless(!hasSystemMetadata_, finding::systemItem, unexpectedSystemMetadata, errors_);
        packagePresence_.unless(!hasPackageMetadata_, finding::systemItem, unexpectedPackageMetadata, errors_);
    } else {
        systemPresence_.unless(hasSystemMetadata_, finding::systemItem, "missing system metadata", errors_);
        packagePresence_.unless(hasPackageMetadata_, finding::systemItem, "missing package metadata", errors_);
    }
}

void VEXASystemValidator::checkUserStamp(const SMPTE326MDateTime& stamp) {
    // In systemMetadata this is still the number of the current package, since position_ moves on
    // when the package ends.
    cross_.userStamp(stamp, static_cast<std::int64_t>(position_));
}

} // namespace vexa
