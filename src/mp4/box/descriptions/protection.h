#pragma once

#include "mp4/box/core/walk.h"
#include "mp4/box/interface/sample_entry_records.h"

namespace vexa::box {

/// A "sinf" box or an "rinf" box, which is laid out alike (ISO/IEC 14496-12, 8.12 and 8.15), as views of its payload.
struct Protection {
    explicit Protection(const LoadedBox& box);

    qz9_box_location location;
    Body body;
    std::optional<std::uint32_t> originalFormat;
    std::optional<qz9_play_schm_info> scheme;
    Body schemeUri;
    std::optional<qz9_play_tenc_info> encryption;

private:
    void readScheme(Cursor in);
    void readEncryption(Cursor schemeInformation);
};

} // namespace vexa::box
