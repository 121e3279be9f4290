#pragma once

#include "vexa/formats/default_metadata.h"
#include "vexa/nrt/metadata.h"

#include <string>
#include <string_view>

// The value of `videoCodec`: one word for the codec, its class, the raster and the profile.
namespace vexa {

/// The name of the pictures of a record, which has master metadata.
std::string videoCodecToText(const NonRealTimeMetadata& record);

/// The part of `videoCodecToText` for one family each.
std::string avcCodecToText(const NonRealTimeMetadata& record);
std::string hevcCodecToText(const NonRealTimeMetadata& record);
std::string rvelCodecToText(const NonRealTimeMetadata& record);

/// Describes the pictures of a name in `master`, whose edit rate and scan are set, and sets the flags of `record`.
void textToVideoCodec(std::string_view text, VEXADefaultMetadata& master, NonRealTimeMetadata& record);

/// The part of `textToVideoCodec` for one family each.
void parseAVCVideoCodec(std::string_view text, VEXADefaultMetadata& master, NonRealTimeMetadata& record);
void parseHEVCVideoCodec(std::string_view text, VEXADefaultMetadata& master, NonRealTimeMetadata& record);
std::uint16_t textToRVELProfileAndLevel(std::string_view text);

/// The lines that a document states for a picture: those of a frame, and for D-10 all that are coded.
std::uint64_t lineCountOf(VEXAMasterMetadata& master);

/// The inverse of `lineCountOf`.
std::uint32_t lineCountToDisplayHeight(VEXAEssenceFormat::Enum format, std::uint32_t lineCount, bool progressive);

/// Adds what follows from the name only once the display size is known.
void completePictureParameters(VEXADefaultMetadata& master);

} // namespace vexa
