#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/uuid.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa::klvutil {

inline constexpr util::uuid streamMessages = "4C4A0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid; ///< Base: streams.
inline constexpr util::uuid codingMessages = "4C4B0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid; ///< Base: KLV coding.

inline constexpr util::uuid streamFailed = streamMessages.message(1);          ///< A stream operation failed.
inline constexpr util::uuid invalidCoding = codingMessages.message(1);         ///< A key or coding is unreadable.
inline constexpr util::uuid invalidBERLength = codingMessages.message(2);      ///< A BER length is malformed.
inline constexpr util::uuid incorrectGroupLength = codingMessages.message(3);  ///< Items do not fill their group.
inline constexpr util::uuid unexpectedFillVersion = codingMessages.message(4); ///< A fill key has another version.

/// KLV input that is malformed or ends early.
class VEXA_API parse_error : public std::runtime_error {
public:
    /// `what()` is `message` unchanged.
    parse_error(const util::uuid& code, const std::string& message);
    ~parse_error() override;

    /// The message identifier.
    const util::uuid& code() const noexcept { return code_; }

private:
    util::uuid code_;
};

/// Throws `parse_error`.
[[noreturn]] VEXA_API void failParse(const util::uuid& code, std::string_view text);

/// Throws `parse_error` with the key appended to the text.
[[noreturn]] VEXA_API void failParse(const util::uuid& code, std::string_view text, const KLVKey& key);

/// Throws `parse_error` with the byte appended to the text.
[[noreturn]] VEXA_API void failParse(const util::uuid& code, std::string_view text, std::uint8_t byte);

/// Throws `parse_error` unless the condition `holds`; `detail` is nothing, a key or a byte.
template <typename... Detail>
void checkParse(bool holds, const util::uuid& code, std::string_view text, const Detail&... detail) {
    if (!holds) [[unlikely]]
        failParse(code, text, detail...);
}

} // namespace vexa::klvutil
