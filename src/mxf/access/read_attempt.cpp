/*
 * Runs one KLV read and sorts its failures by the state in which the exception left the stream.
 */
#include "mxf/access/read_attempt.h"

#include "mxf/index/file_position.h"
#include "mxf/index/stream_size.h"
#include "vexa/klv/reader.h"

#include <istream>

namespace vexa {
namespace {

/// Some devices refuse a seek beyond their end by throwing, which marks the stream as bad.
bool liesBeyondEnd(std::istream& input, std::uint64_t position) {
    input.clear();
    return position >= streamSize(input);
}

} // namespace

ReadAttempt attemptRead(std::istream& input, KLVHandler& handler, std::uint64_t start, const std::streampos& end,
                        const bool& stop) {
    ReadAttempt attempt;
    attempt.cutShort = start == unreachablePosition;
    if (attempt.cutShort)
        return attempt;
    try {
        seekInput(input, toPosition(start));
        GenericKLVReader(&handler).read(input, toPosition(start), end, stop);
    } catch (const std::exception&) {
        // A good stream delivered its bytes, so their content is at fault. A failed but not bad
        // one ran out of bytes. A bad one counts as cut short only if start is at or beyond the
        // stream's size.
        if (input.good())
            attempt.damage = std::current_exception();
        else if (!input.bad() || liesBeyondEnd(input, start))
            attempt.cutShort = true;
        else
            throw;
    }
    input.clear();
    return attempt;
}

} // namespace vexa
