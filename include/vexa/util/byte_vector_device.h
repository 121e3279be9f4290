#pragma once

#include "vexa/util/bytes.h"

#include <boost/iostreams/categories.hpp>

#include <ios>

namespace vexa::util {

/// A Boost.Iostreams sink that appends to a byte vector, which must outlive it.
class byte_vector_device {
public:
    using char_type = char;                      ///< What the device takes.
    using category = boost::iostreams::sink_tag; ///< It can only be written.

    /// Appends to `bytes`.
    explicit byte_vector_device(Bytes& bytes) : bytes_(&bytes) {}

    /// Appends `count` bytes and returns `count`.
    std::streamsize write(const char* data, std::streamsize count) {
        const ByteSpan source = asBytes(data, static_cast<std::size_t>(count));
        bytes_->insert(bytes_->end(), source.begin(), source.end());
        return count;
    }

private:
    Bytes* bytes_;
};

} // namespace vexa::util
