#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/locator.h"

#include <cstdint>

namespace vexa {

/// Receives a KLV stream (SMPTE ST 336) as events. Readers produce them, filters pass them on, writers and parsers
/// act on them.
///
/// A stream is an optional setLocator(), startStream(), the elements, and endStream(). Every start event answers
/// whether the handler wants the content (the value, or the items of a set or pack); its end event follows either way.
/// Lengths count the bytes after the length field. Events arrive on the producer's thread, and an exception thrown by
/// a handler travels back to the producer.
class VEXA_API KLVHandler {
public:
    virtual ~KLVHandler() = default;

    /// Offers the position of each event. The handler may keep the reference until endStream().
    virtual void setLocator(const Locator& locator) = 0;
    /// Opens a stream; `accurateLengths` says that every length is known before its value.
    virtual void startStream(bool accurateLengths) = 0;
    /// Closes the stream; `stopped` says that the producer ended it early.
    virtual void endStream(bool stopped) = 0;
    /// Announces the form of the BER lengths that follow: 1 for the short form, 0x81 to 0x88 for a long one.
    virtual void berLengthForm(std::uint8_t form) = 0;

    /// Opens an item whose content is one value.
    virtual bool startIndividualItem(const KLVKey& key, std::uint64_t length) = 0;
    /// Closes the individual item.
    virtual void endIndividualItem(const KLVKey& key) = 0;

    /// Opens a label, which has neither length nor content.
    virtual bool startLabel(const KLVKey& key) = 0;
    /// Closes the label.
    virtual void endLabel(const KLVKey& key) = 0;

    /// Opens a set whose items are whole elements of any kind.
    virtual bool startUniversalSet(const KLVKey& key, std::uint64_t length) = 0;
    /// Closes the universal set.
    virtual void endUniversalSet(const KLVKey& key) = 0;

    /// Opens a set of local items, coded with the given TagType and LengthType.
    virtual bool startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                               std::uint32_t lengthType) = 0;
    /// Closes the local set.
    virtual void endLocalSet(const KLVKey& key) = 0;

    /// Opens one item of a local set.
    virtual bool startLocalItem(std::uint32_t tag, std::uint64_t length) = 0;
    /// Closes the local item.
    virtual void endLocalItem(std::uint32_t tag) = 0;

    /// Opens a pack whose content is one value.
    virtual bool startFixedLengthPack(const KLVKey& key, std::uint64_t length) = 0;
    /// Closes the fixed-length pack.
    virtual void endFixedLengthPack(const KLVKey& key) = 0;

    /// Opens a pack of items that each carry a length of the given LengthType.
    virtual bool startVariableLengthPack(const KLVKey& key, std::uint64_t length, std::uint32_t lengthType) = 0;
    /// Closes the variable-length pack.
    virtual void endVariableLengthPack(const KLVKey& key) = 0;

    /// Opens one item of a variable-length pack.
    virtual bool startVariableLengthItem(std::uint64_t length) = 0;
    /// Closes the item of the pack.
    virtual void endVariableLengthItem() = 0;

    /// Opens a wrapper; `simple` tells a simple wrapper (key byte 5 is 0x01) from a complex one (0x02).
    virtual bool startWrapper(const KLVKey& key, std::uint64_t length, bool simple) = 0;
    /// Closes the wrapper.
    virtual void endWrapper(const KLVKey& key) = 0;

    /// Offers the unread rest of a value of `length` bytes, again and again until it is used up or declined.
    ///
    /// The handler may move `chunkOffset` forward, shorten `chunkLength` (not to 0, or it is asked again), and point
    /// `buffer` at memory of its own for the chunk, which then arrives in a single value() without a copy.
    /// Producers that hold the value in memory do not ask.
    virtual bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                            char*& buffer) = 0;
    /// Delivers the next piece of a value. Unless it is the handler's own buffer, `data` is valid only in this call.
    virtual void value(const char* data, std::uint64_t size) = 0;
};

/// Ignores every event and declines all content: a stand-in, and the base of handlers that care for a few events.
class VEXA_API DullKLVHandler : public KLVHandler {
public:
    void setLocator(const Locator&) override {}
    void startStream(bool) override {}
    void endStream(bool) override {}
    void berLengthForm(std::uint8_t) override {}
    bool startIndividualItem(const KLVKey&, std::uint64_t) override { return false; }
    void endIndividualItem(const KLVKey&) override {}
    bool startLabel(const KLVKey&) override { return false; }
    void endLabel(const KLVKey&) override {}
    bool startUniversalSet(const KLVKey&, std::uint64_t) override { return false; }
    void endUniversalSet(const KLVKey&) override {}
    bool startLocalSet(const KLVKey&, std::uint64_t, std::uint32_t, std::uint32_t) override { return false; }
    void endLocalSet(const KLVKey&) override {}
    bool startLocalItem(std::uint32_t, std::uint64_t) override { return false; }
    void endLocalItem(std::uint32_t) override {}
    bool startFixedLengthPack(const KLVKey&, std::uint64_t) override { return false; }
    void endFixedLengthPack(const KLVKey&) override {}
    bool startVariableLengthPack(const KLVKey&, std::uint64_t, std::uint32_t) override { return false; }
    void endVariableLengthPack(const KLVKey&) override {}
    bool startVariableLengthItem(std::uint64_t) override { return false; }
    void endVariableLengthItem() override {}
    bool startWrapper(const KLVKey&, std::uint64_t, bool) override { return false; }
    void endWrapper(const KLVKey&) override {}
    bool wantsValue(std::uint64_t, std::uint64_t&, std::uint64_t&, char*&) override { return false; }
    void value(const char*, std::uint64_t) override {}
};

} // namespace vexa
