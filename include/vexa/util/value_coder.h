#pragma once

#include "vexa/util/byte_cursor.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/product_version.h"
#include "vexa/util/rational.h"
#include "vexa/util/rgba_layout.h"
#include "vexa/util/stream_cursor.h"
#include "vexa/util/timestamp.h"
#include "vexa/util/uid.h"
#include "vexa/util/umid.h"

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>

namespace vexa {

/// The byte form of a property value type (SMPTE ST 377-1, 4.3). To add a type, specialise this with
/// - `static void encode(Bytes& out, const T& value)`, which appends;
/// - `static T decode(Cursor& in)` for a `ByteCursor`, or as a template for a `StreamCursor` too, which throws
///   `util::assertion_failure` for bytes that are not a value;
/// - `static constexpr std::uint32_t size`, when all values have one size and so can form a batch.
template <typename T>
struct ValueCoder;

/// Appends the bytes of each value.
template <typename... T>
void encode(Bytes& out, const T&... values) {
    (ValueCoder<T>::encode(out, values), ...);
}

/// Reads one value at the cursor.
template <typename T, typename Cursor>
T decode(Cursor& in) {
    return ValueCoder<T>::decode(in);
}

/// Reads one value at the cursor into `value`. A coder with a `decodeInto` of its own stores each part as it is read,
/// so that a value that ends early keeps the parts before; any other leaves `value` alone when it throws.
template <typename T, typename Cursor>
void decodeInto(Cursor& in, T& value) {
    if constexpr (requires { ValueCoder<T>::decodeInto(in, value); })
        ValueCoder<T>::decodeInto(in, value);
    else
        value = ValueCoder<T>::decode(in);
}

/// Appends the bytes of `value` to `out`, which is emptied first when `clear` is set.
template <typename T>
void externalize(Bytes& out, const T& value, bool clear) {
    if (clear)
        out.clear();
    encode(out, value);
}

/// The bytes of `value`.
template <typename T>
Bytes externalize(const T& value) {
    Bytes out;
    encode(out, value);
    return out;
}

/// Decodes a whole property value into `value`, which keeps what was stored before a failure as `decodeInto` says;
/// when only bytes are left over, the whole value is set before the failure.
template <typename T>
void internalize(ByteSpan bytes, T& value) {
    ByteCursor in(bytes);
    decodeInto(in, value);
    in.checkEnd();
}

/// Decodes a whole property value; throws `util::assertion_failure` unless `bytes` are exactly one value.
template <typename T>
T internalize(ByteSpan bytes) {
    ByteCursor in(bytes);
    T value = decode<T>(in);
    in.checkEnd();
    return value;
}

/// Reads one value at the position of `stream` into `value`, which keeps what was stored before a failure as
/// `decodeInto` says.
template <typename T>
void readValue(std::istream& stream, T& value) {
    StreamCursor in(stream);
    decodeInto(in, value);
}

/// Reads a batch or array: a count, an element size and the elements, each through `decodeElement(in)`.
/// Bytes of an element beyond its form are passed over. After a failure `elements` holds those read whole.
/// `leastElementSize` is the fewest bytes in which an element can be coded; what is reserved for the count, which
/// comes from the file, is bounded by the elements that the bytes left can hold, and by default also by the memory
/// that they take.
template <typename T, typename Cursor, typename DecodeElement>
void decodeBatch(Cursor& in, std::vector<T>& elements, DecodeElement decodeElement,
                 std::string_view sizeCondition = "valid vector external length",
                 std::size_t leastElementSize = sizeof(T)) {
    const auto count = in.template get<std::uint32_t>();
    const auto elementSize = in.template get<std::uint32_t>();
    elements.clear();
    const std::size_t elementBytes = std::max<std::size_t>({elementSize, leastElementSize, 1});
    elements.reserve(std::min<std::size_t>(count, in.remaining() / elementBytes));
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t start = in.position();
        elements.push_back(decodeElement(in));
        const std::size_t consumed = in.position() - start;
        util::check(consumed <= elementSize, sizeCondition);
        in.skip(elementSize - static_cast<std::uint32_t>(consumed));
    }
}

/// Appends a batch or array whose elements, each written by `encodeElement(out, element)`, have `elementSize` bytes.
template <typename T, typename EncodeElement>
void encodeBatch(Bytes& out, const std::vector<T>& elements, std::uint32_t elementSize, EncodeElement encodeElement,
                 std::string_view sizeCondition = "valid vector element externalize()");

/// Integers: big-endian, two's complement.
template <std::integral T>
struct ValueCoder<T> {
    static constexpr std::uint32_t size = sizeof(T); ///< The bytes of one value.

    /// Appends the value.
    static void encode(Bytes& out, T value) {
        out.resize(out.size() + size);
        util::storeBigEndian(&out[out.size() - size], value);
    }

    /// Reads one value.
    template <typename Cursor>
    static T decode(Cursor& in) {
        return in.template get<T>();
    }
};

/// One byte, written as 0 or 1; any value but 0 reads as true.
template <>
struct ValueCoder<bool> {
    static constexpr std::uint32_t size = 1; ///< The bytes of one value.

    /// Appends the value.
    static void encode(Bytes& out, bool value) { out.push_back(value ? 1 : 0); }

    /// Reads one value.
    template <typename Cursor>
    static bool decode(Cursor& in) {
        return in.template get<std::uint8_t>() != 0;
    }
};

/// The coder of a record whose form is that of the listed members, one after the other.
template <typename T, auto... members>
struct RecordCoder {
    /// The type of a member.
    template <auto member>
    using Member = std::remove_cvref_t<decltype(std::declval<T>().*member)>;

    /// The bytes of one value.
    static constexpr std::uint32_t size = (ValueCoder<Member<members>>::size + ...);

    /// Appends the value.
    static void encode(Bytes& out, const T& value) { vexa::encode(out, value.*members...); }

    /// Reads one value.
    template <typename Cursor>
    static T decode(Cursor& in) {
        T value{};
        decodeInto(in, value);
        return value;
    }

    /// Reads the members into `value` in order; when it throws, the members before the failing one have been set.
    template <typename Cursor>
    static void decodeInto(Cursor& in, T& value) {
        (vexa::decodeInto(in, value.*members), ...);
    }
};

/// The coder of a type that is constructed from its array member `bytes`, which is also its form.
template <typename T>
struct ByteArrayCoder {
    static constexpr std::uint32_t size = sizeof(T::bytes); ///< The bytes of one value.

    /// Appends the value.
    static void encode(Bytes& out, const T& value) {
        out.resize(out.size() + size);
        std::copy(value.bytes.begin(), value.bytes.end(), out.end() - size);
    }

    /// Reads one value.
    template <typename Cursor>
    static T decode(Cursor& in) {
        std::array<std::uint8_t, size> bytes{};
        in.readInto(bytes);
        return T{bytes};
    }
};

/// The sixteen bytes as they are.
template <>
struct ValueCoder<KLVKey> : ByteArrayCoder<KLVKey> {};

/// The sixteen bytes as they are.
template <>
struct ValueCoder<MXFUID> : ByteArrayCoder<MXFUID> {};

/// Numerator, then denominator.
template <>
struct ValueCoder<MXFRational> : RecordCoder<MXFRational, &MXFRational::numerator, &MXFRational::denominator> {};

/// The fields from the year down.
template <>
struct ValueCoder<MXFTimestamp>
    : RecordCoder<MXFTimestamp, &MXFTimestamp::year, &MXFTimestamp::month, &MXFTimestamp::day, &MXFTimestamp::hour,
                  &MXFTimestamp::minute, &MXFTimestamp::second, &MXFTimestamp::quarterMilliseconds> {};

/// The five numbers from the major version down.
template <>
struct ValueCoder<MXFProductVersion>
    : RecordCoder<MXFProductVersion, &MXFProductVersion::major, &MXFProductVersion::minor, &MXFProductVersion::patch,
                  &MXFProductVersion::build, &MXFProductVersion::release> {};

/// Eight pairs of code and depth.
template <>
struct ValueCoder<RGBALayout> {
    static constexpr std::uint32_t size = 16; ///< The bytes of one value.

    /// Appends the value.
    static void encode(Bytes& out, const RGBALayout& layout) {
        for (const auto& component : layout.components)
            vexa::encode(out, component.code, component.depth);
    }

    /// Reads one value.
    template <typename Cursor>
    static RGBALayout decode(Cursor& in) {
        RGBALayout layout;
        for (auto& component : layout.components)
            component = {in.template get<std::uint8_t>(), in.template get<std::uint8_t>()};
        return layout;
    }
};

/// All remaining bytes, which must be 32 or 64.
template <>
struct VEXA_API ValueCoder<UMID> {
    /// Appends the value.
    static void encode(Bytes& out, const UMID& umid);
    /// Reads one value.
    static UMID decode(ByteCursor& in);
};

/// All remaining bytes, zeros included.
template <>
struct VEXA_API ValueCoder<std::string> {
    /// Appends the value.
    static void encode(Bytes& out, const std::string& text);
    /// Reads one value.
    static std::string decode(ByteCursor& in);
};

/// All remaining bytes as UTF-16BE, zeros included. A lone surrogate is written as it is, and refused when read.
template <>
struct VEXA_API ValueCoder<std::wstring> {
    /// Appends the value.
    static void encode(Bytes& out, const std::wstring& text);
    /// Reads one value.
    static std::wstring decode(ByteCursor& in);
};

/// A batch or array: count, element size and the elements.
template <typename T>
struct ValueCoder<std::vector<T>> {
    /// Appends the value.
    static void encode(Bytes& out, const std::vector<T>& elements) {
        encodeBatch(out, elements, ValueCoder<T>::size, [](Bytes& to, const T& value) { vexa::encode(to, value); });
    }

    /// Reads one value.
    template <typename Cursor>
    static std::vector<T> decode(Cursor& in) {
        std::vector<T> elements;
        decodeInto(in, elements);
        return elements;
    }

    /// Reads one value into `elements`, which, once the count and element size have been read, is emptied and then
    /// holds the elements read whole when a later one fails.
    template <typename Cursor>
    static void decodeInto(Cursor& in, std::vector<T>& elements) {
        decodeBatch(in, elements, [](Cursor& from) { return vexa::decode<T>(from); });
    }
};

template <typename T, typename EncodeElement>
void encodeBatch(Bytes& out, const std::vector<T>& elements, std::uint32_t elementSize, EncodeElement encodeElement,
                 std::string_view sizeCondition) {
    util::check(elements.size() <= std::numeric_limits<std::uint32_t>::max(), "valid vector element count");
    encode(out, static_cast<std::uint32_t>(elements.size()), elementSize);
    for (const T& element : elements) {
        const std::size_t start = out.size();
        encodeElement(out, element);
        util::check(out.size() - start == elementSize, sizeCondition);
    }
}

} // namespace vexa
