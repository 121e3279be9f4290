#pragma once

#include "vexa/klv/ber_length.h"
#include "vexa/klv/element_events.h"
#include "vexa/klv/handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <stdexcept>

namespace vexa {

/// Takes the place of a writer and checks that an existing stream already holds the elements it is given: the same
/// keys (but for the version byte), length forms and lengths. Values are declined and passed over, not compared.
///
/// Throws VerifyingKLVHandler::exception at the first difference, klvutil::parse_error when the stream cannot be read,
/// and util::assertion_failure for misuse.
class VEXA_API VerifyingKLVHandler : public KLVElementEvents<KLVHandler> {
public:
    /// A difference between the events and the stream.
    class VEXA_API exception : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// `expected` is seekable and read from its current position. `streamHandler`, which may be null, receives only
    /// startStream() and endStream(). Neither is owned.
    VerifyingKLVHandler(std::istream& expected, KLVHandler* streamHandler);

    void setLocator(const Locator&) override {}
    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;
    void berLengthForm(std::uint8_t form) override;
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override;
    void endLocalItem(std::uint32_t) override {}
    bool startVariableLengthItem(std::uint64_t length) override;
    void endVariableLengthItem() override {}
    bool wantsValue(std::uint64_t, std::uint64_t&, std::uint64_t&, char*&) override { return false; }
    void value(const char*, std::uint64_t) override {}

    /// Opens a stretch whose content may differ. `groupHandler`, which is not owned, must accept every element in it,
    /// both those given and those in the stream.
    virtual void startGroup(KLVHandler* groupHandler);
    /// Closes the stretch and checks that elements of the same total size follow in the stream.
    virtual void endGroup();

protected:
    bool startElement(const KLVElementStart& start) override;
    void endElement(KLVElementKind kind, const KLVKey& key) override;

private:
    void verifyKey(const KLVKey& key);
    void verifyLength(std::uint64_t length);

    std::istream& expected_;
    KLVHandler* streamHandler_;
    std::uint8_t berForm_ = berNoForm;
    KLVHandler* groupHandler_ = nullptr;
    std::uint64_t groupByteCount_ = 0;
};

} // namespace vexa
