#pragma once

#include "mp4/box/boxes/data_references.h"
#include "mp4/box/descriptions/sample_entry.h"
#include "mp4/box/interface/private_metadata.h"

namespace vexa::box {

/// A private MTSM item, which describes its data with the boxes of a track.
class MetadataStream {
public:
    MetadataStream(const File& file, Span payload);

    std::optional<qz9_play_mtsm_entry_info> header;
    std::optional<List<DataReference>> dataReferences;
    std::optional<List<SampleEntry>> sampleEntries;
    std::optional<List<qz9_word_triple>> table;

private:
    void readChild(Memory& memory, const LoadedBox& child);

    Block block_;
};

} // namespace vexa::box
