#pragma once

#include "vexa/util/bytes.h"

#include <istream>

namespace vexa::test {

/// An input stream over a copy of some bytes that, like a pipe, can neither seek nor tell its position.
class PipeStream : public std::istream {
public:
    explicit PipeStream(ByteSpan bytes) : std::istream(nullptr), buffer_(bytes) { rdbuf(&buffer_); }

private:
    struct Buffer : std::streambuf {
        explicit Buffer(ByteSpan source) : bytes(source.begin(), source.end()) {
            char* const begin = util::asChars(bytes.data());
            setg(begin, begin, begin + bytes.size());
        }

        Bytes bytes;
    };

    Buffer buffer_;
};

} // namespace vexa::test
