#pragma once

#include "vexa/klv/ber_length.h"
#include "vexa/klv/coding.h"
#include "vexa/klv/element_events.h"
#include "vexa/klv/handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

namespace vexa {

/// Turns events into bytes on a stream, without seeking or flushing. Lengths are written in the form last announced,
/// and fill items with the stream's fill-item key version.
///
/// Throws util::assertion_failure for an event outside a stream, a number that does not fit its field, and a failed
/// write.
class VEXA_API GenericKLVWriter : public KLVElementEvents<KLVHandler> {
public:
    /// The stream is not owned and must outlive the writer.
    explicit GenericKLVWriter(std::ostream& output) : output_(output) {}

    void setLocator(const Locator&) override {}
    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;
    void berLengthForm(std::uint8_t form) override;
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override;
    void endLocalItem(std::uint32_t) override {}
    bool startVariableLengthItem(std::uint64_t length) override;
    void endVariableLengthItem() override {}
    bool wantsValue(std::uint64_t, std::uint64_t&, std::uint64_t&, char*&) override { return true; }
    void value(const char* data, std::uint64_t size) override;

    /// The form last announced, or berNoForm.
    std::uint8_t getBERLengthForm() const { return berForm_; }
    /// The TagType in which local items are written; each local set replaces it.
    std::uint32_t getTagType() const { return itemCoding_.tagType; }
    /// Replaces the TagType until the next local set.
    void setTagType(std::uint32_t tagType) { itemCoding_.tagType = tagType; }
    /// The LengthType in which items are written; each local set and variable-length pack replaces it.
    std::uint32_t getLengthType() const { return itemCoding_.lengthType; }
    /// Replaces the LengthType until the next local set or variable-length pack.
    void setLengthType(std::uint32_t lengthType) { itemCoding_.lengthType = lengthType; }
    /// The same as tagFieldSize().
    static std::uint8_t tagSize(std::uint32_t tagType) { return tagFieldSize(tagType); }

protected:
    bool startElement(const KLVElementStart& start) override;
    void endElement(KLVElementKind, const KLVKey&) override {}

private:
    friend class KLVWriteGathering;

    void checkStarted() const;
    KLVKey keyToWrite(const KLVElementStart& start);
    void write(const char* data, std::uint64_t size);
    void sendGathered();

    std::ostream& output_;
    std::optional<std::uint8_t> fillItemKeyVersion_; ///< Taken from the output at the first fill item of a stream.
    bool started_ = false;
    std::uint8_t berForm_ = berNoForm;
    LocalSetCoding itemCoding_;
    bool gathering_ = false;
    std::vector<char> gathered_; ///< Small writes held back while gathering, in a buffer reserved once.
};

} // namespace vexa
