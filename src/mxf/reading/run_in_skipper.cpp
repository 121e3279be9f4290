/*
 * Moves a stream past the bytes before the first partition pack and leaves it in front of that
 * pack's key. The search consumes the key prefix, which is then given back by a seek or, on a
 * stream that cannot seek, by putback. Failures go to the error handler, if any, and are thrown.
 */
#include "vexa/mxf/reading/run_in_skipper.h"

#include "mxf/reading/fatal_error.h"
#include "vexa/klv/input_stream.h"
#include "vexa/mxf/messages.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/parse_error.h"

#include <istream>

namespace vexa {
namespace {

constexpr KLVKey anyPartitionKey = partitionPackKey(PartitionKind::header, PartitionStatus::closedComplete);

/// The bytes that a run-in must not contain (SMPTE ST 377-1, 6.5).
constexpr ByteSpan partitionKeyPrefix = ByteSpan(anyPartitionKey.bytes).first(11);

} // namespace

void MXFRunInSkipper::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
}

std::uint32_t MXFRunInSkipper::skipRunIn(std::istream& input, std::uint32_t maximum) {
    if (!input.good())
        failFatally(errorHandler_, klvutil::streamFailed, "input stream is not good()");
    const std::optional<std::uint64_t> length = readPastPrefix(input, partitionKeyPrefix, maximum);
    // A failure without end of file means the stream broke; otherwise the run-in itself is at
    // fault.
    if (!length && input.fail() && !input.eof())
        failFatally(errorHandler_, klvutil::streamFailed, "unsuccessful get()");
    if (!length)
        failFatally(errorHandler_, mxfutil::invalidRunIn, "invalid run-in");

    const bool seekable = isSeekable(input);
    if (!unreadBytes(input, partitionKeyPrefix, seekable))
        failFatally(errorHandler_, klvutil::streamFailed, seekable ? "unsuccessful seekg()" : "unsuccessful putback()");
    return static_cast<std::uint32_t>(*length);
}

} // namespace vexa
