#pragma once

#include "mp4/box/boxes/uuid_box.h"
#include "mp4/box/interface/private_metadata.h"

namespace vexa::box {

/// A child of a private container: PROF, LICI or USMT.
struct PrivateItem : Box {
    std::uint16_t entryCount; ///< Of MTDF and MTDT.
    Span entries;
};

using PrivateItems = List<PrivateItem>;

/// Lists at most `limit` children of a private container.
PrivateItems readPrivateItems(const File& file, Span range, std::uint64_t limit = unlimited);

/// Lists the children of the first USMT box among the children of a movie or a track.
std::optional<PrivateItems> readUserMetadata(const File& file, Span range);

/// The n-th item of a type, or null.
const PrivateItem* findItem(const std::optional<PrivateItems>& items, std::uint32_t type, std::uint32_t n = 1);

/// An entry of an MTDF or MTDT item.
struct MetadataEntry {
    qz9_play_mtdt_entry_info info;
    Span value;
    std::optional<Block> loaded;

    /// Calls `use` with a cursor over the value, which is read for the call unless it is loaded.
    template <class Use>
    auto withValue(const File& file, Use use) const {
        return loaded ? use(loaded->cursor()) : use(file.load(value).cursor());
    }
};

using MetadataEntries = List<MetadataEntry>;

/// Reads the entries of an MTDF or MTDT item and those of their values that have at most `loadLimit` bytes.
MetadataEntries readMetadataEntries(const File& file, const PrivateItem& item, std::uint32_t loadLimit);

/// The tag of the MTDT entry that tells whether a video track is meant to be presented.
inline constexpr std::uint32_t presentationTag = 10;

/// Decodes the value of the entry with that tag.
qz9_play_mtdt_tag10_info readPresentationValue(const File& file, const MetadataEntry& entry);

} // namespace vexa::box
