#pragma once

#include "mp4/box/core/walk.h"
#include "mp4/box/interface/movie.h"

namespace vexa::box {

/// An "iloc" box (ISO/IEC 14496-12, 8.11.3). Extents may take no bytes at all, so they are decoded only on request.
class ItemLocations {
public:
    ItemLocations(const File& file, Span payload);

    const qz9_play_iloc_info& info() const { return info_; }
    const qz9_play_iloc_item_info& item(std::uint32_t n) const { return nth(items_, n).info; }
    qz9_play_iloc_extent_info extent(std::uint32_t item, std::uint32_t n) const;

private:
    struct Item {
        qz9_play_iloc_item_info info;
        Cursor extents;
    };

    std::uint32_t indexSize() const { return info_.version == 1 ? info_.indexSize : 0; }
    std::uint32_t extentSize() const { return indexSize() + info_.offsetSize + info_.lengthSize; }
    Item readItem(Cursor& in) const;

    Block block_;
    qz9_play_iloc_info info_{};
    List<Item> items_;
};

/// A "meta" box.
struct Meta {
    /// Reads the children, which `content` spans.
    Meta(const File& file, Span content);

    std::optional<qz9_play_hdlr_info> handler;
    std::optional<Span> xml;
    std::optional<ItemLocations> itemLocations;
    std::optional<qz9_box_location> itemData;
};

} // namespace vexa::box
