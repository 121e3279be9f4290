#include "vexa/metadata/values/data_stream.h"

namespace vexa {

void ValueCoder<MXFDataStream>::encode(Bytes& out, const MXFDataStream& stream) {
    out.insert(out.end(), stream.bytes.begin(), stream.bytes.end());
}

MXFDataStream ValueCoder<MXFDataStream>::decode(ByteCursor& in) {
    const ByteSpan rest = in.readRest();
    return {Bytes(rest.begin(), rest.end())};
}

} // namespace vexa
