/*
 * Decodes the GWProxy local set into a frame count and timecodes and hands them to the system
 * handler. For each set a fresh ElementDecoder takes the items one by one and then checks them as
 * a whole. Faults in the items are reported and the handler is still called, whereas elements that
 * wantsSystem() would have refused fail a check.
 */
#include "vexa/mxf/system/gwproxy_parser.h"

#include "mxf/system/gwproxy_element.h"
#include "vexa/util/text.h"
#include "vexa/util/value_coder.h"

#include <utility>

namespace vexa {
namespace {

constexpr util::uuid messages = "4C510000-95D8-11E1-BBB2-109ADD4AC68C"_uuid;
constexpr util::uuid invalidElement = messages.message(1);
constexpr util::uuid repeatedItem = messages.message(2);
constexpr util::uuid unknownItem = messages.message(3);
constexpr util::uuid missingItem = messages.message(4);
constexpr util::uuid invalidValue = messages.message(5);

std::uint64_t decodeTimecode(ByteCursor& in) {
    const ByteSpan bytes = in.read(gwproxy::timecodeSize);
    std::uint64_t timecode = 0;
    // Each byte is widened before the shift, because shifts of up to 56 bits would not fit an int.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        timecode |= std::uint64_t{bytes[i]} << 8 * i;
    return timecode;
}

/// Decodes the items of one element and reports what is wrong with them.
class ElementDecoder {
public:
    ElementDecoder(ErrorHandler* errors, std::vector<std::uint64_t>& timecodes)
        : errors_(errors), timecodes_(timecodes) {
        // The vector belongs to the parser and may still hold the timecodes of the previous set.
        timecodes_.clear();
    }

    std::uint32_t frameCount() const { return frameCount_; }

    void take(std::uint32_t tag, const Bytes& value) {
        if (tag == gwproxy::frameCountTag) {
            decodeOnce("frameCount", hasFrameCount_, [&] { internalize(value, frameCount_); });
        } else if (tag == gwproxy::timecodesTag) {
            decodeOnce("timecodes", hasTimecodes_, [&] { decodeTimecodes(value); });
        } else if (errors_) {
            // The tag appears as two hexadecimal bytes, so 0x0103 is shown as 01.03.
            errors_->warning(unknownItem, "unrecognized GWProxy metadata item - " + util::toHex(tag >> 8 & 0xFF, 2) +
                                              '.' + util::toHex(tag & 0xFF, 2));
        }
    }

    void checkComplete() const {
        if (!errors_)
            return;
        // A single timecode may stand without a frame count, and frameCount() is then 0. This fits
        // the coder, which leaves out a count of zero.
        if (!hasFrameCount_ && timecodes_.size() != 1)
            errors_->error(missingItem, "missing frameCount");
        if (!hasTimecodes_)
            errors_->error(missingItem, "missing timecodes");
        // Only compared if both were present, so that a missing item does not cause a second
        // finding here.
        if (hasFrameCount_ && hasTimecodes_ && frameCount_ != timecodes_.size())
            errors_->warning(invalidValue, "inconsistent frameCount and timecodes");
    }

private:
    template <typename Decode>
    void decodeOnce(const char* name, bool& seen, Decode decodeValue) {
        // Marked before decoding, so an item that fails to decode still counts as present. A
        // repeated item is dropped without being decoded.
        if (std::exchange(seen, true)) {
            if (errors_)
                errors_->error(repeatedItem, std::string("unexpected repeated ") + name);
            return;
        }
        try {
            decodeValue();
        } catch (const util::assertion_failure& failure) {
            if (errors_)
                errors_->error(invalidValue, std::string("invalid ") + name + " value - " + failure.what());
        }
    }

    void decodeTimecodes(const Bytes& value) {
        ByteCursor in(value);
        decodeBatch(in, timecodes_, decodeTimecode);
        // Bytes left behind the last timecode make the value invalid; decodeOnce() turns the
        // failure into a report.
        in.checkEnd();
    }

    ErrorHandler* errors_;
    std::vector<std::uint64_t>& timecodes_;
    std::uint32_t frameCount_ = 0;
    bool hasFrameCount_ = false;
    bool hasTimecodes_ = false;
};

} // namespace

bool MXFGWProxySystemParser::wantsSystem(const KLVKey& key) {
    if (key == gwproxy::setKey)
        return true;
    if (errorHandler_)
        errorHandler_->error(invalidElement, "invalid GWProxy system element - " + toString(key));
    return false;
}

void MXFGWProxySystemParser::systemLocalSet(const KLVKey& key, const MXFSystemItems& items) {
    // Holds as long as the caller passes only keys that wantsSystem() accepted.
    util::check(key == gwproxy::setKey, "valid GWProxy local set");
    ElementDecoder decoder(errorHandler_, timecodes_);
    for (const auto& [tag, value] : items)
        decoder.take(tag, value);
    decoder.checkComplete();
    handler_.systemElement(decoder.frameCount(), timecodes_);
}

void MXFGWProxySystemParser::systemFixedLengthPack(const KLVKey&, const Bytes&) {
    util::fail("valid GWProxy fixed length pack");
}

void MXFGWProxySystemParser::systemVariableLengthPack(const KLVKey&, const std::vector<Bytes>&) {
    util::fail("valid GWProxy variable length pack");
}

void MXFGWProxySystemParser::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
}

} // namespace vexa
