#include "vexa/mxf/header/primed_set_parser.h"

#include "mxf/value_collecting.h"
#include "vexa/klv/coding.h"
#include "vexa/klv/input_stream.h"
#include "vexa/mxf/messages.h"
#include "vexa/util/check.h"

namespace vexa {

void MXFPrimedSetParser::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
}

void MXFPrimedSetParser::setLocator(const Locator& locator) {
    locator_ = &locator;
}

void MXFPrimedSetParser::startStream(bool) {
    util::check(state_ == State::beforeStart, "primed set parser state is before start");
}

void MXFPrimedSetParser::endStream(bool) {
    state_ = State::beforeStart;
    locator_ = nullptr;
}

bool MXFPrimedSetParser::startLocalSet(const KLVKey& key, std::uint64_t, std::uint32_t tagType, std::uint32_t) {
    if (tagType != TagType::twoBytes)
        return false;
    util::check(state_ == State::beforePrimedSet, "primed set parser state is before primed set");
    if (!wantsPrimedSet(key))
        return false;
    set_.key = key;
    set_.properties.clear();
    set_.startStreampos = position();
    currentProperty_ = nullptr;
    state_ = State::inPrimedSet;
    return true;
}

void MXFPrimedSetParser::endLocalSet(const KLVKey&) {
    if (state_ != State::inPrimedSet)
        return;
    state_ = State::beforePrimedSet;
    set_.endStreampos = position();
    primedSet(set_);
}

bool MXFPrimedSetParser::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    util::check(state_ == State::inPrimedSet, "primed set parser state is in primed set");
    currentProperty_ = nullptr;
    const auto localTag = static_cast<std::uint16_t>(tag);
    const MXFPrimerByTag& labels = primer();
    const auto entry = labels.find(localTag);
    if (entry == labels.end()) {
        tagMissing(localTag);
    } else if (const auto [property, isNew] = set_.properties.try_emplace(entry->second); isNew) {
        currentProperty_ = &property->second;
        startCollectingValue(*currentProperty_, length);
    } else if (errorHandler_) {
        errorHandler_->error(mxfutil::repeatedProperty, "unexpected repeated property - " + localTagText(localTag));
    }
    return currentProperty_ != nullptr;
}

void MXFPrimedSetParser::value(const char* data, std::uint64_t size) {
    util::check(state_ == State::inPrimedSet && currentProperty_, "primed set parser state is in primed set");
    collectValue(*currentProperty_, data, size);
}

std::streampos MXFPrimedSetParser::position() const {
    return locator_ ? locator_->streampos() : std::streampos(noPosition);
}

} // namespace vexa
