/*
 * Routes the events of a KLV stream through one function template of the derived class, using
 * static polymorphism. Each virtual event method hands relay() a pointer to the matching
 * KLVHandler member together with its own arguments, and relay() decides which handler to invoke
 * it on and what to do around the call. Start events and wantsValue() return relay()'s answer,
 * while the other events discard any result. No state is kept here, so nesting and order are
 * whatever the producer sends. setLocator() stays with `Base` or `Derived`, and a `Derived` whose
 * relay() is private must befriend this class.
 */
#pragma once

#include "vexa/klv/handler.h"

#include <cstdint>

namespace vexa {

/// Implements every event of `Base` but setLocator() by calling `Derived::relay(&KLVHandler::event, arguments...)`,
/// so that a stage which treats all events alike says how only once.
template <typename Base, typename Derived>
class KLVRelay : public Base {
public:
    using Base::Base;

    /// \name Events, each of which goes to `Derived::relay()`
    /// \{

    /// \copydoc vexa::KLVHandler::startStream
    void startStream(bool accurateLengths) override { self().relay(&KLVHandler::startStream, accurateLengths); }
    /// \copydoc vexa::KLVHandler::endStream
    void endStream(bool stopped) override { self().relay(&KLVHandler::endStream, stopped); }
    /// \copydoc vexa::KLVHandler::berLengthForm
    void berLengthForm(std::uint8_t form) override { self().relay(&KLVHandler::berLengthForm, form); }

    /// \copydoc vexa::KLVHandler::startIndividualItem
    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override {
        // The member pointer still dispatches virtually, so the receiving handler's own override
        // runs. The key goes along by reference, without a copy.
        return self().relay(&KLVHandler::startIndividualItem, key, length);
    }
    /// \copydoc vexa::KLVHandler::startLabel
    bool startLabel(const KLVKey& key) override { return self().relay(&KLVHandler::startLabel, key); }
    /// \copydoc vexa::KLVHandler::startUniversalSet
    bool startUniversalSet(const KLVKey& key, std::uint64_t length) override {
        return self().relay(&KLVHandler::startUniversalSet, key, length);
    }
    /// \copydoc vexa::KLVHandler::startLocalSet
    bool startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                       std::uint32_t lengthType) override {
        // Tag type comes before length type, as in KLVHandler, whereas LocalSetCoding is filled
        // with the length type first. Both are 32-bit integers, so a swap would compile unnoticed.
        return self().relay(&KLVHandler::startLocalSet, key, length, tagType, lengthType);
    }
    /// \copydoc vexa::KLVHandler::startLocalItem
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override {
        // The tag has 32 bits and the length 64, and a swap would still compile, cutting the
        // length down silently.
        return self().relay(&KLVHandler::startLocalItem, tag, length);
    }
    /// \copydoc vexa::KLVHandler::startFixedLengthPack
    bool startFixedLengthPack(const KLVKey& key, std::uint64_t length) override {
        return self().relay(&KLVHandler::startFixedLengthPack, key, length);
    }
    /// \copydoc vexa::KLVHandler::startVariableLengthPack
    bool startVariableLengthPack(const KLVKey& key, std::uint64_t length, std::uint32_t lengthType) override {
        return self().relay(&KLVHandler::startVariableLengthPack, key, length, lengthType);
    }
    /// \copydoc vexa::KLVHandler::startVariableLengthItem
    bool startVariableLengthItem(std::uint64_t length) override {
        return self().relay(&KLVHandler::startVariableLengthItem, length);
    }
    /// \copydoc vexa::KLVHandler::startWrapper
    bool startWrapper(const KLVKey& key, std::uint64_t length, bool simple) override {
        return self().relay(&KLVHandler::startWrapper, key, length, simple);
    }

    /// \copydoc vexa::KLVHandler::endIndividualItem
    void endIndividualItem(const KLVKey& key) override { self().relay(&KLVHandler::endIndividualItem, key); }
    /// \copydoc vexa::KLVHandler::endLabel
    void endLabel(const KLVKey& key) override { self().relay(&KLVHandler::endLabel, key); }
    /// \copydoc vexa::KLVHandler::endUniversalSet
    void endUniversalSet(const KLVKey& key) override { self().relay(&KLVHandler::endUniversalSet, key); }
    /// \copydoc vexa::KLVHandler::endLocalSet
    void endLocalSet(const KLVKey& key) override { self().relay(&KLVHandler::endLocalSet, key); }
    /// \copydoc vexa::KLVHandler::endLocalItem
    void endLocalItem(std::uint32_t tag) override { self().relay(&KLVHandler::endLocalItem, tag); }
    /// \copydoc vexa::KLVHandler::endFixedLengthPack
    void endFixedLengthPack(const KLVKey& key) override { self().relay(&KLVHandler::endFixedLengthPack, key); }
    /// \copydoc vexa::KLVHandler::endVariableLengthPack
    void endVariableLengthPack(const KLVKey& key) override { self().relay(&KLVHandler::endVariableLengthPack, key); }
    /// \copydoc vexa::KLVHandler::endVariableLengthItem
    void endVariableLengthItem() override { self().relay(&KLVHandler::endVariableLengthItem); }
    /// \copydoc vexa::KLVHandler::endWrapper
    void endWrapper(const KLVKey& key) override { self().relay(&KLVHandler::endWrapper, key); }

    /// \copydoc vexa::KLVHandler::wantsValue
    bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                    char*& buffer) override {
        // The last three arguments must stay references all the way through relay(), because the
        // handler answers by changing them. If it moves `chunkOffset` from 0 to 200, the
        // producer's own variable becomes 200; a copy on the way would lose that.
        return self().relay(&KLVHandler::wantsValue, length, chunkOffset, chunkLength, buffer);
    }
    /// \copydoc vexa::KLVHandler::value
    void value(const char* data, std::uint64_t size) override { self().relay(&KLVHandler::value, data, size); }
    /// \}

private:
    // Valid only if `Derived` really inherits from this KLVRelay instantiation, and only while the
    // `Derived` object is alive, so not from this class's constructor or destructor.
    Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace vexa
