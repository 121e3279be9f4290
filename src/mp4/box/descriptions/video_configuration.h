#pragma once

#include "mp4/box/core/file.h"
#include "mp4/box/interface/sample_entry_records.h"

namespace vexa::box {

/// Parameter sets or other NAL units, as views of the bytes that they were parsed from.
using NalUnits = List<Body>;

/// An AVCDecoderConfigurationRecord (ISO/IEC 14496-15, 5.3.3.1).
struct AvcConfiguration {
    AvcConfiguration(Memory& memory, Cursor in);

    /// The sequence parameter set extensions; `wrongKind` when the record has no extension.
    const NalUnits& extensions() const { return present(extensionSets, wrongKind); }

    qz9_play_avcc_info info{};
    NalUnits sequenceSets;
    NalUnits pictureSets;
    std::optional<NalUnits> extensionSets;
};

/// An HEVCDecoderConfigurationRecord (ISO/IEC 14496-15, 8.3.3.1).
struct HevcConfiguration {
    struct Array {
        qz9_play_hvcc_array_info info;
        NalUnits units;
    };

    HevcConfiguration(Memory& memory, Cursor in);

    qz9_play_hvcc_info info;
    List<Array> arrays;
};

} // namespace vexa::box
