#pragma once

#include "klv/fill_key_check.h"
#include "klv/length_field.h"
#include "klv/read_ahead.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/element_events.h"
#include "vexa/klv/input_stream.h"
#include "vexa/util/byte_buffer.h"

#include <istream>

namespace vexa {

/// Reads elements from a stream and reports them. It counts the bytes that it consumes, since asking a file stream
/// for its position is a system call.
class ElementReader {
public:
    /// `berForm` is the form last announced to `handler`; the stream stands at `position`. `held`, when not null, is
    /// the buffer of `input`, from which fields are taken while it holds them.
    ElementReader(std::istream& input, KLVHandler& handler, std::uint8_t& berForm, std::uint64_t position,
                  bool seekable, HeldBytes* held = nullptr)
        : input_(input), handler_(handler), berForm_(berForm), position_(position), seekable_(seekable), held_(held) {}

    /// Has the keys of individual items checked just before their events are sent, as `KLVFillItemKeyFilter` in front
    /// of the handler would.
    void checkFillKeys(FillKeyCheck& check) { fillKeys_ = &check; }

    /// Holds the position of the latest event.
    InputLocator& locator() { return locator_; }

    /// Reads a key and the element that it starts.
    void readElement();

    /// Reads an element whose key has been read.
    void readAfterKey(KLVElementKind kind, const KLVKey& key);

    /// Reads a BER length and announces its form when that is new.
    std::uint64_t readBER() {
        const BERLength ber = readBERField();
        position_ += ber.form == berShortForm ? 1 : static_cast<std::uint64_t>(ber.form - berNoForm) + 1;
        if (ber.form != berForm_) {
            berForm_ = ber.form;
            event().berLengthForm(ber.form);
        }
        return ber.length;
    }

    void skip(std::uint64_t size);

private:
    /// The handler, with the locator brought up to date for the event that is about to be sent.
    KLVHandler& event() {
        locator_.setStreampos(toPosition(position_));
        return handler_;
    }

    /// As event(), for the start or end of an element.
    KLVHandler& itemEvent(KLVElementKind kind, const KLVKey& key) {
        KLVHandler& handler = event();
        if (fillKeys_ && kind == KLVElementKind::individualItem)
            fillKeys_->check(key);
        return handler;
    }

    /// Takes `size` bytes from the buffer when it holds them, else returns null and leaves them to the stream.
    const std::uint8_t* take(std::uint64_t size) {
        const std::uint8_t* bytes = held_ ? held_->held(size) : nullptr;
        if (bytes)
            held_->take(size);
        return bytes;
    }

    KLVElementStart readStart(KLVElementKind kind, const KLVKey& key);
    void readContent(const KLVElementStart& start);
    template <typename ReadItem>
    void readItems(std::uint64_t length, std::string_view mismatch, ReadItem readItem);
    void readLocalItem(const LocalSetCoding& coding);
    void readVariableLengthItem(std::uint32_t lengthType);
    void readValue(bool wanted, std::uint64_t length);
    void readChunk(char* buffer, std::uint64_t size);
    std::uint64_t readLength(std::uint32_t lengthType);
    std::uint32_t readNumber(std::uint8_t size);
    std::uint64_t discard(std::uint64_t size);
    /// A malformed field and one that the buffer does not hold whole are read from the stream, which fails alike.
    BERLength readBERField() {
        const std::uint8_t* first = held_ ? held_->held(1) : nullptr;
        if (!first)
            return readBERLength(input_);
        if (*first < berNoForm) {
            held_->take(1);
            return {*first, berShortForm};
        }
        const std::size_t octets = *first - berNoForm;
        const std::uint8_t* field = octets <= mostBERLengthOctets ? held_->held(1 + octets) : nullptr;
        if (octets == 0 || !field)
            return readBERLength(input_);
        held_->take(1 + octets);
        if (held_->held(sizeof(std::uint64_t) - octets)) // then eight bytes follow the first, as one load
            return {util::loadBigEndian<std::uint64_t>(field + 1) >> 8 * (sizeof(std::uint64_t) - octets), *first};
        std::uint64_t length = 0;
        for (std::size_t octet = 1; octet <= octets; ++octet)
            length = length << 8 | field[octet];
        return {length, *first};
    }

    std::istream& input_;
    KLVHandler& handler_;
    std::uint8_t& berForm_;
    std::uint64_t position_;
    bool seekable_;
    HeldBytes* held_;
    FillKeyCheck* fillKeys_ = nullptr;
    InputLocator locator_;
    util::byte_buffer piece_;
    int openUniversalSets_ = 0;
};

} // namespace vexa
