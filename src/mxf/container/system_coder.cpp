#include "vexa/mxf/container/system_coder.h"

#include "vexa/klv/ber_length.h"
#include "vexa/klv/write_element.h"

namespace vexa {

bool MXFGCSystemCoder::wantsSystem(const KLVKey&) {
    return true;
}

void MXFGCSystemCoder::systemLocalSet(const KLVKey& key, const MXFSystemItems& items) {
    output_.berLengthForm(berFourByteForm);
    writeLocalSet(output_, key, items, berFourByteForm);
}

void MXFGCSystemCoder::systemFixedLengthPack(const KLVKey& key, const Bytes& value) {
    output_.berLengthForm(berFourByteForm);
    writeFixedLengthPack(output_, key, value);
}

void MXFGCSystemCoder::systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) {
    output_.berLengthForm(berFourByteForm);
    writeVariableLengthPack(output_, key, items, berFourByteForm);
}

} // namespace vexa
