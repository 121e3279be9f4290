#pragma once

#include "mp4/box/boxes/movie.h"
#include "mp4/box/boxes/random_access.h"

namespace vexa::box {

/// The first top-level box of each kind. It is an index rather than a copy: most boxes are read when they are asked
/// for.
struct BoxTree {
    /// Walks the top-level boxes, to the end of the file or only to the first "moof".
    BoxTree(File& file, bool stopAtFirstFragment);

    /// The qz9_found bits of the boxes that are there.
    std::uint32_t foundMask() const;

    /// The first "tfra" of the track with an ID, or null.
    const AccessTable* findAccessTable(std::uint32_t trackId) const;

    std::optional<Span> fileType;
    std::optional<Span> downloadEntries;
    std::optional<Span> baseLocation;
    std::optional<PrivateItems> profiles;
    Movie movie;
    std::optional<Span> meta;
    std::optional<AccessTables> accessTables;
    std::optional<std::uint64_t> firstFragment;
    std::optional<qz9_box_location> mtsd;
    std::optional<PrivateItems> lici;
    std::optional<qz9_box_location> fixedUuid;
    std::optional<qz9_box_location> mdri;

private:
    void record(const File& file, const Box& box);
    void recordUuid(const File& file, const UuidBox& box);
};

/// Every box of a range; the payload of a "uuid" box starts behind its user type.
List<qz9_box_info> listBoxes(const File& file, Span range);

} // namespace vexa::box
