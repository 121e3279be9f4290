#pragma once

#include "vexa/acquisition/binary16.h"
#include "vexa/acquisition/decimal16.h"
#include "vexa/acquisition/ulvo_rational.h"
#include "vexa/acquisition/ulvo_triple.h"
#include "vexa/util/named_coders.h"

/// \file
/// The byte forms of the value types of acquisition metadata.

namespace vexa {

/// The 16-bit coded form.
template <>
struct ValueCoder<Binary16> {
    static constexpr std::uint32_t size = 2; ///< The bytes of one value.

    /// Appends the value.
    static void encode(Bytes& out, const Binary16& value) { vexa::encode(out, value.toBits()); }

    /// Reads one value. Throws `util::assertion_failure` if the bytes end first.
    template <typename Cursor>
    static Binary16 decode(Cursor& in) {
        return Binary16(in.template get<std::uint16_t>());
    }
};

/// The exponent in two's complement in the top 4 bits, the mantissa in the other 12.
template <>
struct ValueCoder<Decimal16> {
    static constexpr std::uint32_t size = 2; ///< The bytes of one value.
    static constexpr int mantissaBits = 12;  ///< The width of the mantissa.

    /// Appends the value.
    static void encode(Bytes& out, const Decimal16& value) {
        vexa::encode(out, static_cast<std::uint16_t>(value.getExponent() << mantissaBits | value.getMantissa()));
    }

    /// Reads one value. Throws `util::assertion_failure` if the bytes end first.
    template <typename Cursor>
    static Decimal16 decode(Cursor& in) {
        const auto bits = in.template get<std::int16_t>();
        Decimal16 value;
        value.setExponent(static_cast<std::int8_t>(bits >> mantissaBits));
        value.setMantissa(static_cast<std::uint16_t>(bits & Decimal16::maxMantissa));
        return value;
    }
};

/// Numerator, then denominator.
template <typename T>
struct ValueCoder<UlvoRational<T>>
    : RecordCoder<UlvoRational<T>, &UlvoRational<T>::numerator, &UlvoRational<T>::denominator> {};

/// The three values in order.
template <typename T>
struct ValueCoder<UlvoTriple<T>>
    : RecordCoder<UlvoTriple<T>, &UlvoTriple<T>::first, &UlvoTriple<T>::second, &UlvoTriple<T>::third> {};

/// \name Encoders
/// \{

/// Appends a value to a byte vector, which is cleared first if the flag says so.
inline constexpr auto externalizeDecimal16 = externalizer<Decimal16>;
inline constexpr auto externalizeUlvoRational = externalizer<UlvoRational<std::uint32_t>>;
inline constexpr auto externalizeUlvoTriple = externalizer<UlvoTriple<UlvoRational<std::uint32_t>>>;
/// \}

/// \name Whole-value decoders
/// \{

/// Decodes all of a value. Throws `util::assertion_failure` if bytes are missing or left over.
inline constexpr auto internalizeDecimal16 = internalizer<Decimal16>;
inline constexpr auto internalizeUlvoRational = internalizer<UlvoRational<std::uint32_t>>;
inline constexpr auto internalizeUlvoTriple = internalizer<UlvoTriple<UlvoRational<std::uint32_t>>>;
/// \}

/// \name Stream readers
/// \{

/// Reads a value from a stream. Throws `util::assertion_failure` if it is malformed or cut short.
inline constexpr auto readDecimal16 = valueReader<Decimal16>;
inline constexpr auto readUlvoRational = valueReader<UlvoRational<std::uint32_t>>;
inline constexpr auto readUlvoTriple = valueReader<UlvoTriple<UlvoRational<std::uint32_t>>>;
inline constexpr auto readRationalBatch = valueReader<std::vector<MXFRational>>;
inline constexpr auto readBinary16Batch = valueReader<std::vector<Binary16>>;
/// \}

} // namespace vexa
