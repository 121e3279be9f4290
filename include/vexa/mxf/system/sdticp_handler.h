#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <array>
#include <cstdint>

namespace vexa {

/// The tag of the UMID among the items of package metadata (SMPTE ST 331).
inline constexpr std::uint32_t umidItemTag = 0x83;

/// A date/time stamp of an SDTI content package (SMPTE ST 326): a type byte and sixteen value bytes, all zero when the
/// stamp is not set.
struct SMPTE326MDateTime {
    /// The type of a stamp whose value is an SMPTE ST 12 timecode: frames, seconds, minutes and hours in BCD with
    /// their flags, four binary-group bytes, and eight zeros.
    static constexpr std::uint8_t timecodeType = 0x81;

    std::array<std::uint8_t, 17> bytes{}; ///< In file order, the type first.

    /// The byte at `index`.
    constexpr std::uint8_t operator[](std::size_t index) const { return bytes[index]; }
    /// The byte at `index`.
    constexpr std::uint8_t& operator[](std::size_t index) { return bytes[index]; }
    /// Compares bytewise.
    constexpr bool operator==(const SMPTE326MDateTime&) const = default;
};

/// The system metadata pack of a content package (SMPTE ST 385).
struct MXFSDTICPSystemMetadata {
    /// @{
    /// Bits of `systemMetadataBitmap`, each saying that the content package has this part.
    static constexpr std::uint8_t controlDataBit = 0x01;
    static constexpr std::uint8_t dataItemBit = 0x02;
    static constexpr std::uint8_t soundItemBit = 0x04;
    static constexpr std::uint8_t pictureItemBit = 0x08;
    static constexpr std::uint8_t userStampBit = 0x10;
    static constexpr std::uint8_t labelBit = 0x40;
    /// @}

    std::uint8_t systemMetadataBitmap = 0; ///< The parts that the content package has, as the bits above.
    std::uint8_t contentPackageRate = 0;   ///< The rate byte of SMPTE ST 326; see contentPackageRateCode().
    std::uint8_t contentPackageType = 0;   ///< The type byte of SMPTE ST 326, kept as it is.
    std::uint16_t continuityCount = 0;     ///< One more than in the previous content package, modulo 65536.
    std::uint16_t channelHandle = 0;       ///< Tells apart the programmes that share one stream.
    KLVKey essenceContainer;               ///< The label of the essence container.
    SMPTE326MDateTime creationStamp;       ///< When the content package was made.
    SMPTE326MDateTime userStamp;           ///< Meaningful only with `userStampBit`.

    /// Compares field by field.
    constexpr bool operator==(const MXFSDTICPSystemMetadata&) const = default;
};

/// Receives the SDTI-CP system item of each content package: `systemMetadata` once, then each other operation at most
/// once and in this order. A reader reports a file that breaks the order and delivers what it holds all the same.
class VEXA_API MXFSDTICPSystemHandler {
public:
    virtual ~MXFSDTICPSystemHandler() = default;

    /// The system metadata pack.
    virtual void systemMetadata(const MXFSDTICPSystemMetadata& metadata) = 0;

    /// @{
    /// A metadata set of at most 255 items with one-byte tags. In package metadata the UMID (tag 0x83) comes first.
    virtual void packageMetadata(const MXFSystemItems& items) = 0;
    virtual void pictureMetadata(const MXFSystemItems& items) = 0;
    virtual void soundMetadata(const MXFSystemItems& items) = 0;
    virtual void dataMetadata(const MXFSystemItems& items) = 0;
    /// @}

    /// The single item of the control element, which `controlDataBit` announces.
    virtual void controlData(std::uint32_t tag, const Bytes& value) = 0;
};

/// Ignores every event.
class VEXA_API DullMXFSDTICPSystemHandler : public MXFSDTICPSystemHandler {
public:
    void systemMetadata(const MXFSDTICPSystemMetadata&) override {}
    void packageMetadata(const MXFSystemItems&) override {}
    void pictureMetadata(const MXFSystemItems&) override {}
    void soundMetadata(const MXFSystemItems&) override {}
    void dataMetadata(const MXFSystemItems&) override {}
    void controlData(std::uint32_t, const Bytes&) override {}
};

} // namespace vexa
