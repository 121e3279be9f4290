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

    /// \{
    /// Goes to `Derived::relay()`.
    void startStream(bool accurateLengths) override { self().relay(&KLVHandler::startStream, accurateLengths); }
    void endStream(bool stopped) override { self().relay(&KLVHandler::endStream, stopped); }
    void berLengthForm(std::uint8_t form) override { self().relay(&KLVHandler::berLengthForm, form); }

    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override {
        return self().relay(&KLVHandler::startIndividualItem, key, length);
    }
    bool startLabel(const KLVKey& key) override { return self().relay(&KLVHandler::startLabel, key); }
    bool startUniversalSet(const KLVKey& key, std::uint64_t length) override {
        return self().relay(&KLVHandler::startUniversalSet, key, length);
    }
    bool startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                       std::uint32_t lengthType) override {
        return self().relay(&KLVHandler::startLocalSet, key, length, tagType, lengthType);
    }
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override {
        return self().relay(&KLVHandler::startLocalItem, tag, length);
    }
    bool startFixedLengthPack(const KLVKey& key, std::uint64_t length) override {
        return self().relay(&KLVHandler::startFixedLengthPack, key, length);
    }
    bool startVariableLengthPack(const KLVKey& key, std::uint64_t length, std::uint32_t lengthType) override {
        return self().relay(&KLVHandler::startVariableLengthPack, key, length, lengthType);
    }
    bool startVariableLengthItem(std::uint64_t length) override {
        return self().relay(&KLVHandler::startVariableLengthItem, length);
    }
    bool startWrapper(const KLVKey& key, std::uint64_t length, bool simple) override {
        return self().relay(&KLVHandler::startWrapper, key, length, simple);
    }

    void endIndividualItem(const KLVKey& key) override { self().relay(&KLVHandler::endIndividualItem, key); }
    void endLabel(const KLVKey& key) override { self().relay(&KLVHandler::endLabel, key); }
    void endUniversalSet(const KLVKey& key) override { self().relay(&KLVHandler::endUniversalSet, key); }
    void endLocalSet(const KLVKey& key) override { self().relay(&KLVHandler::endLocalSet, key); }
    void endLocalItem(std::uint32_t tag) override { self().relay(&KLVHandler::endLocalItem, tag); }
    void endFixedLengthPack(const KLVKey& key) override { self().relay(&KLVHandler::endFixedLengthPack, key); }
    void endVariableLengthPack(const KLVKey& key) override { self().relay(&KLVHandler::endVariableLengthPack, key); }
    void endVariableLengthItem() override { self().relay(&KLVHandler::endVariableLengthItem); }
    void endWrapper(const KLVKey& key) override { self().relay(&KLVHandler::endWrapper, key); }

    bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                    char*& buffer) override {
        return self().relay(&KLVHandler::wantsValue, length, chunkOffset, chunkLength, buffer);
    }
    void value(const char* data, std::uint64_t size) override { self().relay(&KLVHandler::value, data, size); }
    /// \}

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace vexa
