#pragma once

#include <istream>
#include <memory>

namespace vexa {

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

private:
    class Block;

    std::istream& input_;
    std::unique_ptr<Block> block_;
    std::unique_ptr<std::istream> ahead_;
};

} // namespace vexa
