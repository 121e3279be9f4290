#include "vexa/metadata/values/mp4_parameter_sets.h"

namespace vexa {
namespace {

MP4ParameterSetArray decodeArray(ByteCursor& in) {
    MP4ParameterSetArray array;
    array.arrayCompleteness = decode<bool>(in);
    for (auto count = in.get<std::uint32_t>(); count > 0; --count)
        array.nalUnits.push_back(decode<Bytes>(in));
    return array;
}

} // namespace

void ValueCoder<MP4ParameterSets>::encode(Bytes& out, const MP4ParameterSets& sets) {
    vexa::encode(out, static_cast<std::uint32_t>(sets.arrays.size()));
    for (const auto& [type, array] : sets.arrays) {
        vexa::encode(out, type, array.arrayCompleteness, static_cast<std::uint32_t>(array.nalUnits.size()));
        for (const Bytes& unit : array.nalUnits)
            vexa::encode(out, unit);
    }
}

MP4ParameterSets ValueCoder<MP4ParameterSets>::decode(ByteCursor& in) {
    MP4ParameterSets sets;
    for (auto count = in.get<std::uint32_t>(); count > 0; --count) {
        const auto type = in.get<std::uint8_t>();
        sets.arrays[type] = decodeArray(in);
    }
    return sets;
}

} // namespace vexa
