#pragma once

#include "vexa/metadata/structure/descriptive_metadata.h"

#include <string>

namespace vexa {

/// The core metadata of AMWA AS-11. Enumerations and language codes are kept as given.
class VEXA_API AS11CoreFramework : public DescriptiveMetadataFramework {
public:
    VEXA_SET(AS11CoreFramework)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<AS11CoreFramework> create();

    /// The title of the series.
    VEXA_REQUIRED(std::wstring, SeriesTitle, seriesTitle)

    /// The title of this programme.
    VEXA_REQUIRED(std::wstring, ProgrammeTitle, programmeTitle)

    /// The title or number of the episode.
    VEXA_REQUIRED(std::wstring, EpisodeTitleNumber, episodeTitleNumber)

    /// The name of the AS-11 shim that the file follows.
    VEXA_REQUIRED(std::wstring, ShimName, shimName)

    /// The version of the shim: major in the high byte, minor in the low byte.
    VEXA_REQUIRED(std::uint16_t, ShimVersion, shimVersion)

    /// The code of the allocation of the audio tracks (EBU R 48 and R 123).
    VEXA_REQUIRED(std::uint8_t, AudioTrackLayout, audioTrackLayout)

    /// The main spoken language, as an ISO 639-2 code.
    VEXA_REQUIRED(std::wstring, PrimaryAudioLanguage, primaryAudioLanguage)

    /// Whether the file carries closed captions.
    VEXA_REQUIRED(bool, ClosedCaptionsPresent, closedCaptionsPresent)

    /// 0 for the hard of hearing, 1 a translation.
    VEXA_OPTIONAL(std::uint8_t, ClosedCaptionsType, closedCaptionsType)

    /// The language of the closed captions.
    VEXA_OPTIONAL(std::wstring, ClosedCaptionsLanguage, closedCaptionsLanguage)

protected:
    AS11CoreFramework() = default;
};

} // namespace vexa
