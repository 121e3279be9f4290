#pragma once

#include <istream>
#include <streambuf>
#include <vector>

namespace vexa::util {

/// A seekable read-only stream buffer over a byte vector, which must stay alive and unchanged while it is used.
template <typename Char = char, typename Traits = std::char_traits<Char>>
class vector_streambuf : public std::basic_streambuf<Char, Traits> {
    static_assert(sizeof(Char) == 1);
    using Position = typename Traits::pos_type;
    using Offset = typename Traits::off_type;

public:
    /// Reads `bytes` in place. Over an empty vector every seek fails.
    explicit vector_streambuf(const std::vector<unsigned char>& bytes) {
        if (bytes.empty())
            return;
        // A get area is not const, but nothing here writes to it.
        auto* begin = const_cast<Char*>(reinterpret_cast<const Char*>(bytes.data()));
        this->setg(begin, begin, begin + bytes.size());
    }

protected:
    /// Moves to any position from the first byte to the end; otherwise answers -1 and moves nothing.
    Position seekoff(Offset offset, std::ios_base::seekdir direction, std::ios_base::openmode) override {
        Char* const origin = direction == std::ios_base::beg   ? this->eback()
                             : direction == std::ios_base::cur ? this->gptr()
                                                               : this->egptr();
        if (!origin || offset < this->eback() - origin || offset > this->egptr() - origin)
            return Position(Offset(-1));
        this->setg(this->eback(), origin + offset, this->egptr());
        return Position(this->gptr() - this->eback());
    }

    /// As `seekoff` from the beginning.
    Position seekpos(Position position, std::ios_base::openmode which) override {
        return seekoff(Offset(position), std::ios_base::beg, which);
    }
};

/// Holds the buffer of a `vector_istream`, so that it is built before the stream.
template <typename Char = char, typename Traits = std::char_traits<Char>>
class vector_istream_base {
protected:
    /// Builds the buffer over `bytes`.
    explicit vector_istream_base(const std::vector<unsigned char>& bytes) : buffer_(bytes) {}

    vector_streambuf<Char, Traits> buffer_; ///< What the stream reads.
};

/// An input stream over a byte vector, which must stay alive and unchanged while it is used.
template <typename Char = char, typename Traits = std::char_traits<Char>>
class vector_istream : public vector_istream_base<Char, Traits>, public std::basic_istream<Char, Traits> {
public:
    /// Reads `bytes` in place.
    explicit vector_istream(const std::vector<unsigned char>& bytes)
        : vector_istream_base<Char, Traits>(bytes), std::basic_istream<Char, Traits>(&this->buffer_) {}

    /// A temporary would be gone before the first read.
    explicit vector_istream(std::vector<unsigned char>&&) = delete;
};

} // namespace vexa::util
