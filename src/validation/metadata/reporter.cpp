/*
 * Turns failed metadata checks into worded errors and warnings. The named checks choose a severity
 * and a form, then all go through check, which builds the text; expect skips that step because its
 * caller brings the whole text. Both pin the locator to the set for the length of the report.
 */
#include "validation/metadata/reporter.h"

#include "validation/messages.h"
#include "vexa/util/report_unless.h"

namespace vexa {

ScopedLocatorOverride::ScopedLocatorOverride(const MetadataRoot* set, VEXAOverridableLocator* locator)
    : locator_(locator) {
    // With a null set, or one that has no end position, the locator keeps answering its own
    // position.
    if (locator && set && set->hasEndStreampos())
        locator->overrideLocator(set->getEndStreampos());
}

ScopedLocatorOverride::~ScopedLocatorOverride() {
    // This runs even if the constructor overrode nothing.
    if (locator_)
        locator_->restoreLocator();
}

const Reporter::Form Reporter::missingForm{finding::missingItem, "missing ", ""};
const Reporter::Form Reporter::countForm{finding::wrongValue, "unexpected ", " count"};
const Reporter::Form Reporter::valueForm{finding::wrongValue, "unexpected ", " value"};
const Reporter::Form Reporter::unexpectedForm{finding::unexpectedItem, "unexpected ", ""};

bool Reporter::requirePresent(bool holds, std::string_view name) const {
    return check(holds, false, missingForm, name);
}

bool Reporter::expectPresent(bool holds, std::string_view name) const {
    return check(holds, true, missingForm, name);
}

bool Reporter::requireCount(bool holds, std::string_view name) const {
    return check(holds, false, countForm, name);
}

bool Reporter::expectCount(bool holds, std::string_view name) const {
    return check(holds, true, countForm, name);
}

bool Reporter::checkValue(bool holds, bool onlyWarn, std::string_view name) const {
    return check(holds, onlyWarn, valueForm, name);
}

bool Reporter::expectAbsent(bool holds, std::string_view name) const {
    return check(holds, true, unexpectedForm, name);
}

bool Reporter::expect(bool holds, std::string_view text) const {
    const ScopedLocatorOverride pin(set_, context_.locator);
    return warningUnless(holds, finding::wrongValue, text, context_.errors);
}

bool Reporter::check(bool holds, bool onlyWarn, const Form& form, std::string_view name) const {
    if (holds)
        return true;
    std::string text(form.prefix);
    // Class SoundDescriptor and name channelCount in valueForm give "unexpected
    // SoundDescriptor.channelCount value"; an empty class name also drops the point.
    text.append(className_).append(className_.empty() ? "" : ".").append(name).append(form.suffix);
    // The pin must live until the report below has returned, as the handler may ask for the
    // position during that call.
    const ScopedLocatorOverride pin(set_, context_.locator);
    return (onlyWarn ? warningUnless : errorUnless)(holds, form.id, text, context_.errors);
}

} // namespace vexa
