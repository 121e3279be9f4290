#pragma once

#include "vexa/klv/fill_item.h"
#include "vexa/klv/filler.h"
#include "vexa/klv/monitor.h"
#include "vexa/klv/writer.h"

#include <cstdint>
#include <exception>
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

    /// What is to be written. A reader that fails still ends its streams, from its exception handler; what it has sent
    /// until then must not replace the old content, so its failure is thrown on from here.
    std::string_view bytes() const {
        if (const std::exception_ptr failure = std::current_exception(); failure && !begunInHandler_)
            std::rethrow_exception(failure);
        return bytes_.view();
    }

private:
    bool begunInHandler_ = std::current_exception() != nullptr;
    std::ostringstream bytes_;
    GenericKLVWriter writer_{bytes_};
    KLVStreamPadder padder_{&writer_};
    KLVMonitor monitor_{&padder_};
};

} // namespace vexa
