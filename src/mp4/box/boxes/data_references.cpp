#include "mp4/box/boxes/data_references.h"

namespace vexa::box {

DataReference::DataReference(LoadedBox box) : type_(box.type) {
    constexpr std::uint32_t selfContained = 1;
    Cursor& in = box.payload;
    if (type_ == fourcc("url ") && in.fullBox().flags != selfContained) {
        location_ = in.text();
    } else if (type_ == fourcc("urn ")) {
        in.fullBox();
        require(in.remaining() != 0);
        name_ = in.text();
        location_ = in.text();
    }
}

Body DataReference::name() const {
    require(type_ == fourcc("urn "), wrongKind);
    return name_;
}

Body DataReference::location() const {
    require(type_ == fourcc("url ") || type_ == fourcc("urn "), wrongKind);
    return location_;
}

List<DataReference> parseDataReferences(Memory& memory, Cursor entries, std::uint32_t count) {
    List<DataReference> references(memory);
    for (const LoadedBox& box : children(entries, count)) {
        references.emplace_back(box);
    }
    return references;
}

} // namespace vexa::box
