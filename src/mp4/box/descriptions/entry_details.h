#pragma once

/// \file
/// What sample entries of one kind have and others lack. Each constructor reads the fields that follow the data
/// reference index; `readChild` takes the first child of each type that it knows and ignores all others.

#include "mp4/box/core/walk.h"
#include "mp4/box/interface/sample_entry_records.h"

namespace vexa::box {

/// Of an entry with no fields of its own.
struct NoDetails {
    void readChild(const LoadedBox&) {}
};

struct VisualDetails {
    explicit VisualDetails(Cursor& in);
    void readChild(LoadedBox child);

    qz9_play_visual_sample_entry_info info{};
    std::optional<Body> stereoData; ///< Of the private 3DDS box.
    bool restricted = false;
};

struct AudioDetails {
    explicit AudioDetails(Cursor& in);
    void readChild(LoadedBox child);

    qz9_play_audio_sample_entry_info info{};
    std::optional<std::uint32_t> samplingRate;
    std::optional<qz9_play_dac3_info> dac3;
    std::optional<qz9_play_dec3_info> dec3;
    std::optional<qz9_play_ddts_info> ddts;
    std::optional<qz9_play_fcfg_info> fcfg;
};

struct SubtitleDetails {
    explicit SubtitleDetails(Cursor& in);
    void readChild(LoadedBox child);

    qz9_play_subt_sample_entry_info info{};
    Body xmlNamespace;
    Body schemaLocation;
    Body mimeTypes;
    std::optional<qz9_play_btrt_info> bitRate;
};

struct TimecodeDetails : NoDetails {
    explicit TimecodeDetails(Cursor& in);

    qz9_play_tmcd_sample_entry_info info{};
};

struct GraphicsDetails {
    explicit GraphicsDetails(Cursor& in);
    void readChild(LoadedBox child);

    qz9_play_grap_sample_entry_info info{};
    std::optional<qz9_play_grap_extension_info> extension;
};

} // namespace vexa::box
