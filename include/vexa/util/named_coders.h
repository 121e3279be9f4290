#pragma once

#include "vexa/util/export.h"
#include "vexa/util/value_coder.h"

#include <new>

/// \file
/// The value coders under the names of their types, for callers that prefer a name to a template argument.

namespace vexa {

/// Appends a `T`; see `externalize`.
template <typename T>
inline constexpr auto externalizer = [](Bytes& out, const T& value, bool clear) { externalize(out, value, clear); };

/// Decodes a whole `T`; see `internalize`.
template <typename T>
inline constexpr auto internalizer = [](ByteSpan bytes, T& value) { internalize(bytes, value); };

/// Reads a `T` from a stream; see `readValue`.
template <typename T>
inline constexpr auto valueReader = [](std::istream& stream, T& value) { readValue(stream, value); };

/// Reads a big-endian `std::uint32_t` from a stream, in two forms that differ in how they fail.
struct U32Reader {
    /// Reads the value; throws `util::assertion_failure` "successful get()" when the stream holds fewer than four
    /// bytes.
    void operator()(std::istream& stream, std::uint32_t& value) const { readValue(stream, value); }

    /// Reads the value and answers true, or answers false when the stream holds fewer than four bytes. It throws
    /// nothing of its own; a failed read leaves `value` as it was and the stream in its failed state.
    VEXA_API bool operator()(std::istream& stream, std::uint32_t& value, std::nothrow_t) const;
};

/// \name Encoders
/// \{
/// Takes `(Bytes& out, const T& value, bool clear)` and appends the value.
inline constexpr auto externalizeU8 = externalizer<std::uint8_t>;
inline constexpr auto externalizeI8 = externalizer<std::int8_t>;
inline constexpr auto externalizeBool = externalizer<bool>;
inline constexpr auto externalizeU16 = externalizer<std::uint16_t>;
inline constexpr auto externalizeI16 = externalizer<std::int16_t>;
inline constexpr auto externalizeU32 = externalizer<std::uint32_t>;
inline constexpr auto externalizeI32 = externalizer<std::int32_t>;
inline constexpr auto externalizeU64 = externalizer<std::uint64_t>;
inline constexpr auto externalizeI64 = externalizer<std::int64_t>;
inline constexpr auto externalizeRational = externalizer<MXFRational>;
inline constexpr auto externalizeTimestamp = externalizer<MXFTimestamp>;
inline constexpr auto externalizeProductVersion = externalizer<MXFProductVersion>;
inline constexpr auto externalizeKLVKey = externalizer<KLVKey>;
inline constexpr auto externalizeUID = externalizer<MXFUID>;
inline constexpr auto externalizeUMID = externalizer<UMID>;
inline constexpr auto externalizeRGBALayout = externalizer<RGBALayout>;
inline constexpr auto externalizeString = externalizer<std::string>;
inline constexpr auto externalizeWString = externalizer<std::wstring>;
inline constexpr auto externalizeLabelBatch = externalizer<std::vector<KLVKey>>;
inline constexpr auto externalizeUIDBatch = externalizer<std::vector<MXFUID>>;
inline constexpr auto externalizeU16Batch = externalizer<std::vector<std::uint16_t>>;
inline constexpr auto externalizeI32Batch = externalizer<std::vector<std::int32_t>>;
inline constexpr auto externalizeU32Batch = externalizer<std::vector<std::uint32_t>>;
inline constexpr auto externalizeU8Batch = externalizer<std::vector<std::uint8_t>>;
/// \}

/// \name Whole-value decoders
/// \{
/// Takes `(ByteSpan bytes, T& value)` and demands exactly one value.
inline constexpr auto internalizeU8 = internalizer<std::uint8_t>;
inline constexpr auto internalizeI8 = internalizer<std::int8_t>;
inline constexpr auto internalizeBool = internalizer<bool>;
inline constexpr auto internalizeU16 = internalizer<std::uint16_t>;
inline constexpr auto internalizeI16 = internalizer<std::int16_t>;
inline constexpr auto internalizeU32 = internalizer<std::uint32_t>;
inline constexpr auto internalizeI32 = internalizer<std::int32_t>;
inline constexpr auto internalizeU64 = internalizer<std::uint64_t>;
inline constexpr auto internalizeI64 = internalizer<std::int64_t>;
inline constexpr auto internalizeRational = internalizer<MXFRational>;
inline constexpr auto internalizeTimestamp = internalizer<MXFTimestamp>;
inline constexpr auto internalizeProductVersion = internalizer<MXFProductVersion>;
inline constexpr auto internalizeKLVKey = internalizer<KLVKey>;
inline constexpr auto internalizeUID = internalizer<MXFUID>;
inline constexpr auto internalizeUMID = internalizer<UMID>;
inline constexpr auto internalizeRGBALayout = internalizer<RGBALayout>;
inline constexpr auto internalizeString = internalizer<std::string>;
inline constexpr auto internalizeWString = internalizer<std::wstring>;
inline constexpr auto internalizeLabelBatch = internalizer<std::vector<KLVKey>>;
inline constexpr auto internalizeUIDBatch = internalizer<std::vector<MXFUID>>;
inline constexpr auto internalizeU16Batch = internalizer<std::vector<std::uint16_t>>;
inline constexpr auto internalizeI32Batch = internalizer<std::vector<std::int32_t>>;
inline constexpr auto internalizeU32Batch = internalizer<std::vector<std::uint32_t>>;
inline constexpr auto internalizeU8Batch = internalizer<std::vector<std::uint8_t>>;
/// \}

/// \name Stream readers
/// \{
/// Takes `(std::istream& stream, T& value)` and reads one value.
inline constexpr auto readU8 = valueReader<std::uint8_t>;
inline constexpr auto readBool = valueReader<bool>;
inline constexpr auto readU16 = valueReader<std::uint16_t>;
/// `readU32(stream, value)` throws; `readU32(stream, value, std::nothrow)` answers whether it succeeded.
inline constexpr U32Reader readU32{};
inline constexpr auto readU64 = valueReader<std::uint64_t>;
inline constexpr auto readRational = valueReader<MXFRational>;
inline constexpr auto readTimestamp = valueReader<MXFTimestamp>;
inline constexpr auto readProductVersion = valueReader<MXFProductVersion>;
inline constexpr auto readKLVKey = valueReader<KLVKey>;
inline constexpr auto readUID = valueReader<MXFUID>;
inline constexpr auto readRGBALayout = valueReader<RGBALayout>;
inline constexpr auto readLabelBatch = valueReader<std::vector<KLVKey>>;
inline constexpr auto readUIDBatch = valueReader<std::vector<MXFUID>>;
inline constexpr auto readU16Batch = valueReader<std::vector<std::uint16_t>>;
inline constexpr auto readI32Batch = valueReader<std::vector<std::int32_t>>;
inline constexpr auto readU32Batch = valueReader<std::vector<std::uint32_t>>;
inline constexpr auto readU8Batch = valueReader<std::vector<std::uint8_t>>;
/// \}

} // namespace vexa
