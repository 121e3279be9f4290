/*
 * Collects each wanted local set with two-byte tags in set_ and hands it to primedSet when the set
 * ends. Item tags are turned into labels through primer(), and value bytes are collected in the
 * map entry that currentProperty_ points to. state_ guards the order of the calls, and map nodes
 * from earlier sets are reused through spares_.
 */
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
    // The locator is forgotten here as well, so it has to be set again for the next stream if
    // positions are wanted.
    state_ = State::beforeStart;
    locator_ = nullptr;
}

bool MXFPrimedSetParser::startLocalSet(const KLVKey& key, std::uint64_t, std::uint32_t tagType, std::uint32_t) {
    // Sets with another tag type are declined before the state check, so they may arrive in any
    // state.
    if (tagType != TagType::twoBytes)
        return false;
    util::check(state_ == State::beforePrimedSet, "primed set parser state is before primed set");
    if (!wantsPrimedSet(key))
        return false;
    set_.key = key;
    spareProperties();
    set_.startStreampos = position();
    currentProperty_ = nullptr;
    state_ = State::inPrimedSet;
    return true;
}

void MXFPrimedSetParser::endLocalSet(const KLVKey&) {
    // codePrimedSet sends the end of a declined set too; such a set never entered inPrimedSet and
    // must not reach primedSet.
    if (state_ != State::inPrimedSet)
        return;
    state_ = State::beforePrimedSet;
    set_.endStreampos = position();
    primedSet(set_);
}

// Returns true when a new entry awaits its value. An unknown tag goes to tagMissing. A repeated
// property keeps its first value, and the repetition is reported if there is an error handler.
bool MXFPrimedSetParser::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    util::check(state_ == State::inPrimedSet, "primed set parser state is in primed set");
    currentProperty_ = nullptr;
    const auto localTag = static_cast<std::uint16_t>(tag);
    const MXFPrimerByTag& labels = primer();
    const auto entry = labels.find(localTag);
    if (entry == labels.end()) {
        tagMissing(localTag);
    } else if (const auto [property, isNew] = addProperty(entry->second); isNew) {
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

/// Empties the set. A value that grew large gives its memory back, so that what is kept stays in proportion to a set.
void MXFPrimedSetParser::spareProperties() {
    constexpr std::size_t largestSpare = 65536;
    while (!set_.properties.empty()) {
        // Extraction moves the whole node out, with its old key and the buffer of its value;
        // addProperty replaces the key and empties the value.
        spares_.push_back(set_.properties.extract(set_.properties.begin()));
        if (spares_.back().mapped().capacity() > largestSpare)
            spares_.back().mapped() = Bytes();
    }
}

/// As `try_emplace`, with a spare node when there is one.
std::pair<MXFPropertyMap::iterator, bool> MXFPrimedSetParser::addProperty(const KLVKey& label) {
    if (spares_.empty())
        return set_.properties.try_emplace(label);
    // Searching first means that a repeated label uses up no spare node. The iterator found then
    // serves as the insertion hint.
    const auto next = set_.properties.lower_bound(label);
    if (next != set_.properties.end() && !(label < next->first))
        return {next, false};
    MXFPropertyMap::node_type node = std::move(spares_.back());
    spares_.pop_back();
    node.key() = label;
    // Clearing keeps the capacity, so a value that fits the old buffer needs no new memory.
    node.mapped().clear();
    return {set_.properties.insert(next, std::move(node)), true};
}

std::streampos MXFPrimedSetParser::position() const {
    return locator_ ? locator_->streampos() : std::streampos(noPosition);
}

} // namespace vexa
