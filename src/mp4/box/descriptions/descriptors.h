#pragma once

/// \file
/// The descriptors of MPEG-4 Systems (ISO/IEC 14496-1) as ISO/IEC 14496-14 stores them.

#include "mp4/box/core/walk.h"
#include "mp4/box/interface/movie.h"
#include "mp4/box/interface/sample_entry_records.h"
#include "mp4/box/interface/samples.h"

namespace vexa::box {

/// Decodes the content of an "iods" box.
qz9_play_iods_info parseInitialObjectDescriptor(Cursor content);

/// An "esds" box, as views of its payload.
struct ElementaryStream {
    explicit ElementaryStream(Cursor in);

    Body body;
    std::optional<qz9_play_decoder_config_info> decoderConfiguration;
    Body specificInformation;
};

/// A sample of an object descriptor stream: its first update of object descriptors and of IPMP descriptors.
class ObjectDescriptorSample {
public:
    struct Object {
        std::uint16_t id;
        std::optional<std::uint16_t> firstStream;
        List<std::uint8_t> ipmpPointers;
    };

    struct Ipmp {
        qz9_play_ipmp_info info;
        Body data;
    };

    ObjectDescriptorSample(const File& file, Span sample);

    List<Object> objects;
    List<Ipmp> ipmps;

private:
    Block block_;
};

} // namespace vexa::box
