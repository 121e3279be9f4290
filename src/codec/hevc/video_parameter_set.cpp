/*
 * Parses a video parameter set to check that it is well formed, and returns no values from it. The
 * elements are consumed strictly in stream order, and the sub-layer count read near the start sets
 * the extent of several later structures.
 */
#include "codec/hevc/nested_structures.h"
#include "codec/hevc/parameter_sets.h"
#include "codec/hevc/syntax.h"

namespace vexa::hevc {
namespace {

constexpr std::uint64_t maxLayerSetsMinus1 = 1023;
constexpr std::uint64_t maxHrdParameters = 1025;

void skipLayerSets(NALReader& reader) {
    const std::uint64_t vps_max_layer_id = reader.read(6);
    const std::uint64_t vps_num_layer_sets_minus1 = readAtMost(reader, maxLayerSetsMinus1);
    // The first layer set has no flags, so the minus-one count is the right factor: a coded 2 with
    // highest layer id 5 skips 2 * 6 = 12 flags.
    reader.skip(vps_num_layer_sets_minus1 * (vps_max_layer_id + 1)); // layer_id_included_flag
}

void skipHrdList(NALReader& reader, unsigned maxNumSubLayersMinus1) {
    const unsigned vps_num_hrd_parameters = readAtMost(reader, maxHrdParameters);
    HrdParameters hrd;
    // Testing the reader stops the loop early when the data runs out.
    for (unsigned i = 0; i < vps_num_hrd_parameters && reader.good(); ++i) {
        reader.skip_codes(1); // hrd_layer_set_idx
        // The first entry has no flag and counts as having the common part. All entries share one
        // hrd object, so it outlives each pass.
        const bool cprms_present_flag = i == 0 || reader.read_flag();
        parseHrdParameters(reader, hrd, cprms_present_flag, maxNumSubLayersMinus1);
    }
}

} // namespace

void parseVideoParameterSet(NALReader& reader) {
    reader.skip(4 + 1 + 1 + 6); // vps_video_parameter_set_id to vps_max_layers_minus1
    const auto vps_max_sub_layers_minus1 = reader.read<unsigned>(3);
    reader.skip(1 + 16); // vps_temporal_id_nesting_flag, vps_reserved_0xffff_16bits
    parseProfileTierLevel(reader, vps_max_sub_layers_minus1);
    parseSubLayerOrderingInfo(reader, vps_max_sub_layers_minus1);
    skipLayerSets(reader);
    if (reader.read_flag()) { // vps_timing_info_present_flag
        parseTimingInfo(reader);
        skipHrdList(reader, vps_max_sub_layers_minus1);
    }
    // Extension data runs up to the last 1 bit of the unit, which leaves no trailing bits that could be wrong.
    if (!reader.read_flag()) // vps_extension_flag
        checkTrailingBits(reader);
}

} // namespace vexa::hevc
