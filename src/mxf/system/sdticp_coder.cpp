/*
 * Turns SDTI-CP system metadata calls into keyed elements for a generic system handler. The
 * handler is asked whether it wants a key before the value goes out, and an element it declines is
 * silently left out. The pack and control buffers are members, reused from call to call.
 */
#include "vexa/mxf/system/sdticp_coder.h"

#include "mxf/system/sdticp_elements.h"

namespace vexa {
namespace {

void codeSet(MXFGCSystemHandler& out, const sdticp::MetadataSet& set, const MXFSystemItems& items) {
    // The key itself carries the set type and the number of items: a picture set with two items
    // ends in 03.02.
    const KLVKey key = sdticp::metadataSetPattern.label.with(sdticp::elementTypeByte, set.elementType)
                           .with(sdticp::itemCountByte, static_cast<std::uint8_t>(items.size()));
    if (out.wantsSystem(key))
        out.systemLocalSet(key, items);
}

} // namespace

void MXFSDTICPSystemCoder::systemMetadata(const MXFSDTICPSystemMetadata& metadata) {
    // Asked first, so that an unwanted pack is not even encoded.
    if (!out_.wantsSystem(sdticp::systemMetadataKey))
        return;
    externalize(pack_, metadata, true);
    out_.systemFixedLengthPack(sdticp::systemMetadataKey, pack_);
}

void MXFSDTICPSystemCoder::packageMetadata(const MXFSystemItems& items) {
    codeSet(out_, sdticp::packageSet, items);
}

void MXFSDTICPSystemCoder::pictureMetadata(const MXFSystemItems& items) {
    codeSet(out_, sdticp::pictureSet, items);
}

void MXFSDTICPSystemCoder::soundMetadata(const MXFSystemItems& items) {
    codeSet(out_, sdticp::soundSet, items);
}

void MXFSDTICPSystemCoder::dataMetadata(const MXFSystemItems& items) {
    codeSet(out_, sdticp::dataSet, items);
}

void MXFSDTICPSystemCoder::controlData(std::uint32_t tag, const Bytes& value) {
    if (!out_.wantsSystem(sdticp::controlKey))
        return;
    control_.resize(1);
    control_.front().first = tag;
    control_.front().second = value;
    out_.systemLocalSet(sdticp::controlKey, control_);
}

} // namespace vexa
