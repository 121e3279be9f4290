#pragma once

#include "mp4/box/boxes/movie.h"
#include "mp4/box/boxes/side_information.h"

namespace vexa::box {

/// Where the tables of a track in use lie (ISO/IEC 14496-12, 8.5 to 8.9). Their entries stay in the file.
class TrackTables {
public:
    /// Reads the "trak" box a second time, for all that the open left out. The track must outlive the tables.
    TrackTables(const File& file, const Track& ofTrack);

    /// The number of samples; `malformed` without a sample size box.
    std::uint32_t sampleCount() const { return present(sizes, malformed).count; }

    /// The protection scheme of a sample entry, or its format when it has none; `malformed` when there is no such
    /// entry.
    std::uint32_t schemeType(const File& file, std::uint32_t entry);

    const Track& track;
    std::optional<Span> references;
    std::optional<CountedBox> edits;
    std::optional<std::uint32_t> sencFlags;
    std::optional<Box> mediaHeader;
    std::optional<CountedBox> dataReferences;
    std::optional<CountedBox> descriptions;
    std::optional<Table> times;
    std::optional<Table> compositionOffsets;
    bool compositionOffsetsSigned = false;
    std::optional<SizeBox> sizes;
    std::optional<Table> chunkRuns;
    std::optional<Table> chunkOffsets;
    std::optional<Table> syncSamples;
    std::optional<Table> dependencies;
    List<SampleToGroup> groups;
    List<GroupDescriptions> groupDescriptions;
    AuxiliaryBoxes auxiliary;

private:
    void readMediaInformation(const File& file, const Box& minf);
    void readSampleTable(const File& file, const Box& stbl);
    void recordTable(const File& file, const Box& box);
    std::uint32_t firstDescriptionIndex(const File& file) const;

    std::optional<List<std::uint32_t>> schemeTypes_;
};

} // namespace vexa::box
