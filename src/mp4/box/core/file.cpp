/*
 * Reads the caller's file through its seek and read callbacks. measure stores the size that load
 * checks spans against, so until it has run load accepts only empty spans; read does not consult
 * that size.
 */
#include "mp4/box/core/file.h"

namespace vexa::box {

Span File::measure() {
    std::uint64_t size = 0;
    require(memory_.callbacks().size(handle_, &size) == 0, ioError);
    size_ = size;
    return {0, size};
}

void File::read(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    if (buffer.empty()) {
        return;
    }
    constexpr std::uint32_t fromStart = 0;
    const qz9_init& callbacks = memory_.callbacks();
    require(offset <= INT64_MAX && callbacks.seek(handle_, static_cast<std::int64_t>(offset), fromStart) == 0, ioError);
    std::uint64_t got = 0;
    require(callbacks.read(handle_, buffer.data(), buffer.size(), &got) == 0 && got == buffer.size(), ioError);
}

Block File::load(Span span) const {
    // Subtracting keeps offset plus size from overflowing: with 100 bytes measured, 20 at offset
    // 90 fail because 90 > 80.
    require(span.size == 0 || (span.size <= size_ && span.offset <= size_ - span.size), ioError);
    Block block{List<std::uint8_t>(memory_), span.offset};
    block.bytes.resize(span.size);
    read(span.offset, block.bytes);
    return block;
}

} // namespace vexa::box
