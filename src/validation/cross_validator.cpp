#include "validation/cross_validator.h"

#include "formats/table_lookup.h"
#include "validation/messages.h"
#include "validation/profile.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/util/report_unless.h"

namespace vexa {
namespace {

namespace containers = essenceContainers;
using Family = EssenceFamily;

/// GW-Proxy is indexed by content package, each of which lasts about two seconds.
constexpr MXFRational proxyIndexRate{1, 2};
constexpr MXFRational fractionalProxyIndexRate{500, 1001};

/// Remembers the first value other than 0. False for 0 and for a value that is not the remembered one.
bool agreesWithFirst(std::uint32_t& first, std::uint32_t value) {
    if (first == 0)
        first = value;
    return value != 0 && value == first;
}

bool isSoundContainer(const KLVKey& label) {
    return isOneOf(label, containers::aLaw, containers::aes3, containers::wave, containers::float32);
}

} // namespace

void VEXACrossValidator::essenceContainers(const std::vector<KLVKey>& labels) {
    const LabelSet listed(labels.begin(), labels.end());
    if (file_.containers.empty())
        errorUnless(adoptContainers(listed), finding::essenceContainers, "unsupported essenceContainers value",
                    errors_);
    else
        errorUnless(listed == file_.containers, finding::essenceContainers, "unexpected essenceContainers value",
                    errors_);
    checkSystemEssenceContainer();
}

/// Remembers the labels that the profile admits. True when that is all of them.
bool VEXACrossValidator::adoptContainers(const LabelSet& listed) {
    const KLVKey* primary =
        findRow(listed, [this](const KLVKey& label) { return isPrimaryEssenceContainerForMode(label, mode_); });
    if (!primary)
        return false;
    file_.primaryContainer = *primary;
    file_.family = familyOf(*primary);
    file_.containers.insert(*primary);
    if (family() == Family::d10) {
        file_.soundContainer = *primary;
    } else {
        adoptSoundContainer(listed);
        if (!isOneOf(family(), Family::dv, Family::gwProxy) && listed.contains(containers::ancData))
            file_.containers.insert(containers::ancData);
        adoptMultipleWrappings(listed);
    }
    return listed == file_.containers;
}

void VEXACrossValidator::adoptSoundContainer(const LabelSet& listed) {
    const KLVKey* sound = findRow(listed, isSoundContainer);
    if (!sound)
        return;
    file_.soundContainer = *sound;
    if (admitsSoundContainer(family(), *sound, mode_))
        file_.containers.insert(*sound);
}

void VEXACrossValidator::adoptMultipleWrappings(const LabelSet& listed) {
    const bool severalKinds = file_.containers.size() > 1;
    if (listed.contains(containers::multipleWrappings)) {
        warningUnless(severalKinds, finding::essenceContainers,
                      "unexpected essenceContainers value (MULTIPLE_ESSENCE with single essence element)", errors_);
        file_.containers.insert(containers::multipleWrappings);
    } else {
        warningUnless(!severalKinds || family() == Family::gwProxy, finding::essenceContainers,
                      "unexpected essenceContainers value (missing MULTIPLE_ESSENCE)", errors_);
    }
}

void VEXACrossValidator::systemEssenceContainer(const KLVKey& label) {
    if (systemContainer_ != KLVKey()) {
        requireSystemEssenceContainer(label);
        return;
    }
    systemContainer_ = label;
    checkSystemEssenceContainer();
}

void VEXACrossValidator::checkSystemEssenceContainer() {
    if (!file_.containers.empty() && systemContainer_ != KLVKey())
        requireSystemEssenceContainer(file_.containers.size() == 1 ? file_.primaryContainer
                                                                   : containers::multipleWrappings);
}

void VEXACrossValidator::requireSystemEssenceContainer(const KLVKey& expected) {
    errorUnless(systemContainer_ == expected, finding::essenceContainers,
                "unexpected MXFSDTICPSystemMetadata.essenceContainer value", errors_);
}

void VEXACrossValidator::version(std::uint16_t value) {
    const char* text = file_.version == 0 ? "unexpected MXF version" : "inconsistent MXF version";
    errorUnless(agreesWithFirst(file_.version, value), finding::version, text, errors_);
}

void VEXACrossValidator::operationalPattern(const KLVKey& label) {
    const bool accepted = label == gwProxyOperationalPattern ? isOneOf(family(), Family::gwProxy, Family::notSet)
                                                             : label == op1aLabel && family() != Family::gwProxy;
    errorUnless(accepted, finding::operationalPattern, "unsupported operationalPattern value", errors_);
}

void VEXACrossValidator::bodySID(std::uint32_t value) {
    errorUnless(agreesWithFirst(file_.bodySID, value), finding::bodySID, "unexpected bodySID value", errors_);
}

void VEXACrossValidator::indexSID(std::uint32_t value) {
    errorUnless(agreesWithFirst(file_.indexSID, value), finding::indexSID, "unexpected indexSID value", errors_);
}

void VEXACrossValidator::timelineTrackEditRate(MXFRational rate) {
    checkEditRate(rate, "TimelineTrack.editRate");
}

void VEXACrossValidator::indexEditRate(MXFRational rate) {
    if (!isOneOf(family(), Family::notSet, Family::gwProxy)) {
        checkEditRate(rate, "indexEditRate");
        return;
    }
    const bool accepted = isGWProxyIndexEditRate(rate) ||
                          (family() == Family::notSet && isSupportedEditRate(file_.primaryContainer, rate));
    errorUnless(accepted, finding::wrongValue, "unexpected indexEditRate value", errors_);
}

void VEXACrossValidator::checkEditRate(MXFRational rate, const std::string& name) {
    if (file_.editRate)
        errorUnless(rate == *file_.editRate, finding::wrongValue, "unexpected " + name + " value", errors_);
    else if (errorUnless(isSupportedEditRate(file_.primaryContainer, rate), finding::wrongValue,
                         "unsupported " + name + " value", errors_))
        file_.editRate = rate;
}

bool VEXACrossValidator::isGWProxyIndexEditRate(MXFRational rate) const {
    if (file_.editRate == rate25)
        return rate == proxyIndexRate;
    if (isOneOf(file_.editRate, rate29_97, rate23_98))
        return rate == fractionalProxyIndexRate;
    return isOneOf(rate, proxyIndexRate, fractionalProxyIndexRate);
}

void VEXACrossValidator::timecodeComponent(std::int64_t startTimecode, std::int64_t origin, std::int64_t duration,
                                           bool dropFrame) {
    if (file_.editRate)
        file_.stamps.follow({*file_.editRate, startTimecode, origin, duration, dropFrame}, errors_);
}

} // namespace vexa
