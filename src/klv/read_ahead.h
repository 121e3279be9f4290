#pragma once

#include "vexa/util/bytes.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>

namespace vexa {

/// The buffer of a read-ahead stream, whose bytes in memory a reader of small fields may take without a call through
/// the stream. Taking them is what a successful read of the stream would do.
class HeldBytes : public std::streambuf {
public:
    /// The bytes in memory from the read position on, or null when there are fewer than `count`.
    const std::uint8_t* held(std::size_t count) const {
        return static_cast<std::size_t>(egptr() - gptr()) >= count ? util::asBytes(gptr(), count).data() : nullptr;
    }
    /// Moves the read position past `count` bytes, which are held.
    void take(std::size_t count) { setg(eback(), gptr() + count, egptr()); }
};

/// Reads a file stream in large blocks while one sequential read lasts. A file stream holds a few kilobytes, and each
/// time they run out a system call follows; a block here holds many small elements. A value larger than what is held
/// goes from the file to its destination directly. When this ends, the file stream stands where the reading stopped
/// and has the state that the reading left.
class ReadAhead {
public:
    /// Reads ahead only on a good, seekable file stream that throws no exceptions; any other is read as it is.
    explicit ReadAhead(std::istream& input);
    ~ReadAhead();

    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    /// The stream to read from.
    std::istream& stream() { return ahead_ ? *ahead_ : input_; }

    /// The buffer of `input` when it is a read-ahead stream that flushes no other stream before a read, else null.
    static HeldBytes* heldBytes(std::istream& input);

private:
    class Block;

    std::istream& input_;
    std::unique_ptr<Block> block_;
    std::unique_ptr<std::istream> ahead_;
};

} // namespace vexa
