/*
 * Converts a partition pack to and from the bytes of its value. Decoding and encoding walk the
 * same field list, so they cannot disagree about the order.
 */
#include "vexa/mxf/structure/partition_pack.h"

#include "vexa/klv/ber_length.h"
#include "vexa/klv/write_element.h"
#include "vexa/util/value_coder.h"

namespace vexa {
namespace {

/// Calls `visit` for each field in the order of the pack's value.
template <typename Pack, typename Visit>
void forEachField(Pack& pack, Visit visit) {
    // The fold over the comma operator visits the fields strictly from left to right, so the
    // argument order below is the byte order.
    [&](auto&... fields) {
        (visit(fields), ...);
    }(pack.majorVersion, pack.minorVersion, pack.kagSize, pack.thisPartition, pack.previousPartition,
      pack.footerPartition, pack.headerByteCount, pack.indexByteCount, pack.indexSID, pack.bodyOffset, pack.bodySID,
      pack.operationalPattern, pack.essenceContainers);
}

} // namespace

MXFPartitionPack::MXFPartitionPack(ByteSpan value) {
    internalizePartitionPack(value, *this);
}

void internalizePartitionPack(ByteSpan value, MXFPartitionPack& pack) {
    ByteCursor in(value);
    forEachField(pack, [&](auto& field) { decodeInto(in, field); });
    // Bytes left over after the last field are an error.
    in.checkEnd();
}

void externalizePartitionPack(Bytes& out, const MXFPartitionPack& pack, bool clear) {
    // Without clear, the value is appended to what is already in the buffer.
    if (clear)
        out.clear();
    forEachField(pack, [&](const auto& field) { encode(out, field); });
}

void writePartitionPack(KLVHandler& out, const KLVKey& key, const MXFPartitionPack& pack) {
    Bytes value;
    externalizePartitionPack(value, pack, false);
    // A fixed form makes the coded size depend on the value alone.
    out.berLengthForm(berFourByteForm);
    writeFixedLengthPack(out, key, value);
}

} // namespace vexa
