#pragma once

#include "vexa/klv/ber_length.h"
#include "vexa/klv/filter.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <ios>

namespace vexa {

/// What a KLVFiller pads a region to.
struct PaddingMode {
    /// The values that KLVFiller::setPadding() takes.
    enum Enum : std::int32_t {
        aligned,    ///< A multiple of the alignment, counted from the start of the region; none for alignment 0.
        exactLength ///< The padded length.
    };
};

/// Pads a marked region of the stream that passes through it with one fill item, in the BER form last announced.
/// Misuse, and a region that cannot be padded, throw util::assertion_failure.
class VEXA_API KLVFiller : public DullKLVFilter {
public:
    /// `next` may be null and is not owned.
    explicit KLVFiller(KLVHandler* next = nullptr) : DullKLVFilter(next) {}

    /// Keeps the locator that measures regions until endStream(), and does not pass it on.
    void setLocator(const Locator& locator) override;
    void endStream(bool stopped) override;
    void berLengthForm(std::uint8_t form) override;

    /// The locator last set.
    virtual const Locator& locator();

    /// Sets the PaddingMode and its measures until further notice. An exact length must be a multiple of the alignment.
    virtual void setPadding(std::int32_t mode, std::uint64_t alignment, std::uint64_t paddedLength);
    /// The PaddingMode last set.
    virtual std::int32_t mode() const;
    /// The alignment last set; 0 for none.
    virtual std::uint64_t alignment() const;
    /// The padded length last set.
    virtual std::uint64_t paddedLength() const;

    /// Opens a region at the current position.
    virtual void startFilledItem();
    /// Pads the region and closes it. A gap too small for a fill item is aligned to a later multiple.
    virtual void endFilledItem();

private:
    void padToAlignment(std::uint64_t size);
    void padToLength(std::uint64_t size);

    const Locator* locator_ = nullptr;
    std::uint8_t berForm_ = berNoForm;
    std::int32_t mode_ = PaddingMode::aligned;
    std::uint64_t alignment_ = 0;
    std::uint64_t paddedLength_ = 0;
    std::streampos regionStart_ = 0;
    bool inFilledItem_ = false;
};

/// Pads each stream that passes through it as one region.
class VEXA_API KLVStreamPadder : public KLVFiller {
public:
    /// `next` may be null and is not owned.
    explicit KLVStreamPadder(KLVHandler* next = nullptr) : KLVFiller(next) {}

    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;
};

} // namespace vexa
