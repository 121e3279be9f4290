/*
 * Encodes a frame count and a list of timecodes as the items of one local set and passes it to the
 * output handler, reusing the item buffers between calls.
 */
#include "vexa/mxf/system/gwproxy_coder.h"

#include "mxf/system/gwproxy_element.h"
#include "vexa/util/value_coder.h"

namespace vexa {
namespace {

void encodeTimecode(Bytes& out, std::uint64_t timecode) {
    // The lowest byte goes out first: 0x0102 becomes 02 and 01, followed by six zeros.
    for (std::uint32_t i = 0; i < gwproxy::timecodeSize; ++i)
        out.push_back(static_cast<std::uint8_t>(timecode >> 8 * i));
}

} // namespace

std::uint32_t getGWProxyBitRate() {
    return 1'536'000;
}

void MXFGWProxySystemCoder::systemElement(std::uint32_t frameCount, const std::vector<std::uint64_t>& timecodes) {
    // A frame count of zero is left out, and the timecodes are then both the first and the last
    // item.
    items_.resize(frameCount != 0 ? 2 : 1);
    if (frameCount != 0) {
        items_.front().first = gwproxy::frameCountTag;
        externalize(items_.front().second, frameCount, true);
    }
    items_.back().first = gwproxy::timecodesTag;
    items_.back().second.clear();
    encodeBatch(items_.back().second, timecodes, gwproxy::timecodeSize, encodeTimecode);
    out_.systemLocalSet(gwproxy::setKey, items_);
}

} // namespace vexa
