#include "mp4/box/boxes/meta.h"

#include "mp4/box/boxes/headers.h"
#include "mp4/box/core/arithmetic.h"

namespace vexa::box {

ItemLocations::ItemLocations(const File& file, Span payload) : block_(file.load(payload)), items_(file.memory()) {
    Cursor in = block_.cursor();
    Bits bits(in);
    info_ = {in.fullBox(1).version, bits.take(4), bits.take(4), bits.take(4), bits.take(4), 0};
    for (const std::uint32_t size :
         std::array<std::uint32_t, 4>{info_.offsetSize, info_.lengthSize, info_.baseOffsetSize, indexSize()}) {
        require(size == 0 || size == 4 || size == 8);
    }
    const std::uint16_t declaredCount = in.u16();
    const std::uint32_t itemHeadSize = (info_.version == 1 ? 8U : 6U) + info_.baseOffsetSize;
    while (items_.size() < declaredCount && in.remaining() >= itemHeadSize) {
        items_.push_back(readItem(in));
    }
    info_.itemCount = countOf(items_);
}

ItemLocations::Item ItemLocations::readItem(Cursor& in) const {
    qz9_play_iloc_item_info info{};
    info.itemId = in.u16();
    if (info_.version == 1) {
        info.constructionMethod = Bits(in).skip(12).take(4);
    }
    info.dataReferenceIndex = in.u16();
    info.baseOffset = in.number(info_.baseOffsetSize);
    const std::uint32_t declaredCount = in.u16();
    info.extentCount = extentSize() == 0 ? declaredCount : clampCount(declaredCount, in.remaining(), extentSize());
    const Item item{info, in};
    in.skip(std::uint64_t{info.extentCount} * extentSize());
    return item;
}

qz9_play_iloc_extent_info ItemLocations::extent(std::uint32_t item, std::uint32_t n) const {
    auto [info, in] = nth(items_, item);
    require(n <= info.extentCount, notFound);
    in.skip(std::uint64_t{n - 1} * extentSize());
    return {in.number(indexSize()), in.number(info_.offsetSize), in.number(info_.lengthSize)};
}

Meta::Meta(const File& file, Span content) {
    const auto [hdlr, text, iloc, idat] =
        children(file, content).firstOfEach(fourcc("hdlr"), fourcc("xml "), fourcc("iloc"), fourcc("idat"));
    if (hdlr) {
        handler = readHandler(file, hdlr->payload);
    }
    if (text) {
        xml = contentOf(file, *text);
    }
    if (iloc) {
        itemLocations.emplace(file, iloc->payload);
    }
    itemData = idat;
}

} // namespace vexa::box
