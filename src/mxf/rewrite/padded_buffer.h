#pragma once

#include "vexa/klv/fill_item.h"
#include "vexa/klv/filler.h"
#include "vexa/klv/monitor.h"
#include "vexa/klv/writer.h"

#include <cstdint>
#include <sstream>
#include <string_view>

namespace vexa {

/// Codes one KLV stream in memory and pads it to an exact size at its end, so that content which does not fit is
/// refused before the file is touched. It is made anew for each rewrite, because a refusal leaves the chain open.
class PaddedBuffer {
public:
    /// Fill items take the key version of `file`. Throws unless `size` is a multiple of a non-zero `alignment`.
    PaddedBuffer(std::ios_base& file, std::uint64_t alignment, std::uint64_t size) {
        setFillItemKeyVersion(bytes_, getFillItemKeyVersion(file));
        padder_.setPadding(PaddingMode::exactLength, alignment, size);
    }
    PaddedBuffer(const PaddedBuffer&) = delete;
    PaddedBuffer& operator=(const PaddedBuffer&) = delete;

    KLVHandler& input() { return monitor_; }
    std::string_view bytes() const { return bytes_.view(); }

private:
    std::ostringstream bytes_;
    GenericKLVWriter writer_{bytes_};
    KLVStreamPadder padder_{&writer_};
    KLVMonitor monitor_{&padder_};
};

} // namespace vexa
