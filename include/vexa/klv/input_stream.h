#pragma once

#include "vexa/util/export.h"
#include "vexa/util/locator.h"

#include <cstdint>
#include <ios>
#include <optional>
#include <span>

namespace vexa {

/// The offset of a position that is unknown or not given.
inline constexpr std::streamoff noPosition = -1;

/// A position as an unsigned offset, to which lengths from a file can be added without overflow.
inline std::uint64_t toOffset(const std::streampos& position) {
    return static_cast<std::uint64_t>(std::streamoff(position));
}

/// The inverse of toOffset().
inline std::streampos toPosition(std::uint64_t offset) {
    return static_cast<std::streamoff>(offset);
}

/// Whether the stream has a buffer that can tell its input position. Never throws.
VEXA_API bool isSeekable(std::istream& input);

/// The input position, or -1 with the failure or bad flag set when it cannot be told. Never throws.
VEXA_API std::streampos tellPosition(std::istream& input);

/// Replaces the state of the stream without throwing, whatever its exception mask.
VEXA_API void setStreamState(std::istream& input, std::ios_base::iostate state);

/// Clears the end-of-file flag and keeps the others. Never throws.
VEXA_API void clearEndOfFile(std::istream& input);

/// Clears the end-of-file flag and seeks to an absolute position. The stream's state tells the outcome.
VEXA_API void seekInput(std::istream& input, const std::streampos& position);

/// As seekInput(), relative to the end of the stream.
VEXA_API void seekInputFromEnd(std::istream& input, std::int64_t offset);

/// As seekInput(), relative to the current position.
VEXA_API void seekInputRelative(std::istream& input, std::int64_t offset);

/// Reads up to and including the next `prefix`, whose first byte must not recur in it, and answers how many bytes
/// preceded it. Answers nothing when more than `maximumSkip` (-1: no limit) precede it, or when the stream ends
/// (end-of-file and failure flags) or breaks (bad flag).
VEXA_API std::optional<std::uint64_t> readPastPrefix(std::istream& input, std::span<std::uint8_t const> prefix,
                                                     std::int64_t maximumSkip);

/// Returns the bytes just read to the stream, by seeking or by putting them back, and answers whether that worked.
VEXA_API bool unreadBytes(std::istream& input, std::span<std::uint8_t const> bytes, bool seekable);

/// A locator whose owner sets the position, by hand or from a stream. It starts at -1.
class VEXA_API InputLocator : public Locator {
public:
    const std::streampos& streampos() const override { return position_; }

    /// Replaces the position.
    void setStreampos(const std::streampos& position) { position_ = position; }
    /// Takes the position of the stream, also when that is at its end.
    void update(std::istream& input);

private:
    std::streampos position_ = noPosition;
};

} // namespace vexa
