#pragma once

#include "mp4/box/core/walk.h"

namespace vexa::box {

/// A "uuid" box, whose payload starts behind its user type.
struct UuidBox : qz9_box_location {
    qz9_uuid userType;
};

/// Reads the user type of a "uuid" box.
inline UuidBox readUuidBox(const File& file, const Box& box) {
    Head<16> in(file, box.payload);
    const auto userType = in.array<qz9_uuid>();
    return {{box.box, in.tail()}, userType};
}

/// The four-character code that leads the user type of a private box; nothing for any other user type.
inline std::optional<std::uint32_t> privateCode(const qz9_uuid& userType) {
    constexpr std::array<std::uint8_t, 12> suffix{0x21, 0xD2, 0x4F, 0xCE, 0xBB, 0x88,
                                                  0x69, 0x5C, 0xFA, 0xC9, 0xC7, 0x40};
    Cursor in(userType, 0);
    const std::uint32_t code = in.u32();
    return in.array<std::array<std::uint8_t, 12>>() == suffix ? std::optional(code) : std::nullopt;
}

} // namespace vexa::box
