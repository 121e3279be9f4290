/*
 * Finds positions, seeks, and scans for a byte prefix on an input stream that may not be seekable.
 * `tellPosition` and `readPastPrefix` turn an exception from the buffer into badbit, set through
 * `setStreamState` so that the stream's exception mask does not raise another. The seeks clear
 * only the end-of-file bit, so a stream that has failed stays failed.
 */
#include "vexa/klv/input_stream.h"

#include <istream>

namespace vexa {
namespace {

void addState(std::istream& input, std::ios_base::iostate flags) {
    setStreamState(input, input.rdstate() | flags);
}

std::optional<std::uint64_t> scanForPrefix(std::istream& input, std::span<const std::uint8_t> prefix,
                                           std::int64_t maximumSkip) {
    std::uint64_t read = 0;
    std::size_t matched = 0;
    while (matched < prefix.size()) {
        const int byte = input.rdbuf()->sbumpc();
        if (byte == std::istream::traits_type::eof()) {
            addState(input, std::ios_base::eofbit | std::ios_base::failbit);
            return std::nullopt;
        }
        ++read;
        // A byte that breaks a match may itself begin the prefix. For prefix 06 0E 2B 34 and input
        // 00 06 06 0E 2B 34, the second 06 keeps `matched` at 1, and the result is 6 - 4 = 2 bytes
        // skipped.
        matched = byte == prefix[matched] ? matched + 1 : byte == prefix[0] ? 1 : 0;
        // Bytes of a partial match do not count as skipped. A negative maximum sets no limit;
        // passing the limit leaves the scanned bytes consumed and the stream state unchanged.
        if (maximumSkip >= 0 && read - matched > static_cast<std::uint64_t>(maximumSkip))
            return std::nullopt;
    }
    return read - matched;
}

} // namespace

bool isSeekable(std::istream& input) {
    try {
        // Asking the buffer directly leaves the stream's state alone.
        return input.rdbuf() && input.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in) != noPosition;
    } catch (...) {
        return false;
    }
}

std::streampos tellPosition(std::istream& input) {
    if (!input.good()) {
        addState(input, std::ios_base::failbit);
        return noPosition;
    }
    try {
        return input.tellg();
    } catch (...) {
        addState(input, std::ios_base::badbit);
        return noPosition;
    }
}

void setStreamState(std::istream& input, std::ios_base::iostate state) {
    try {
        input.clear(state);
    } catch (const std::ios_base::failure&) {
        // The state is set before the exception mask is consulted.
    }
}

void clearEndOfFile(std::istream& input) {
    if (input.eof())
        setStreamState(input, input.rdstate() & ~std::ios_base::eofbit);
}

void seekInput(std::istream& input, const std::streampos& position) {
    clearEndOfFile(input);
    input.seekg(position);
}

void seekInputFromEnd(std::istream& input, std::int64_t offset) {
    clearEndOfFile(input);
    input.seekg(offset, std::ios_base::end);
}

void seekInputRelative(std::istream& input, std::int64_t offset) {
    clearEndOfFile(input);
    input.seekg(offset, std::ios_base::cur);
}

std::optional<std::uint64_t> readPastPrefix(std::istream& input, std::span<const std::uint8_t> prefix,
                                            std::int64_t maximumSkip) {
    // The `true` keeps the sentry from skipping whitespace, which is data here.
    if (!std::istream::sentry(input, true))
        return std::nullopt;
    try {
        return scanForPrefix(input, prefix, maximumSkip);
    } catch (...) {
        addState(input, std::ios_base::badbit);
        return std::nullopt;
    }
}

bool unreadBytes(std::istream& input, std::span<const std::uint8_t> bytes, bool seekable) {
    if (seekable) {
        seekInputRelative(input, -std::ssize(bytes));
    } else {
        // The last byte goes back first, so that the first one is the next to be read.
        for (auto byte = bytes.rbegin(); byte != bytes.rend() && input.good(); ++byte)
            input.putback(static_cast<char>(*byte));
    }
    return input.good();
}

void InputLocator::update(std::istream& input) {
    // `tellPosition` gives no position unless the stream is good, so the end-of-file bit is lifted
    // for the query and then restored.
    const std::ios_base::iostate endOfFile = input.rdstate() & std::ios_base::eofbit;
    clearEndOfFile(input);
    position_ = tellPosition(input);
    addState(input, endOfFile);
}

} // namespace vexa
