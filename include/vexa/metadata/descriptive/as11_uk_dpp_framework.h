#pragma once

#include "vexa/metadata/structure/descriptive_metadata.h"
#include "vexa/util/rational.h"
#include "vexa/util/timestamp.h"

#include <string>

namespace vexa {

/// The programme metadata of a UK DPP delivery. Enumerations, language codes and timings are kept as given.
class VEXA_API AS11UKDPPFramework : public DescriptiveMetadataFramework {
public:
    VEXA_SET(AS11UKDPPFramework)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<AS11UKDPPFramework> create();

    /// The number by which the broadcaster knows this version of the programme.
    VEXA_REQUIRED(std::wstring, ProductionNumber, productionNumber)

    /// A summary of the content.
    VEXA_REQUIRED(std::wstring, Synopsis, synopsis)

    /// The company that made the programme.
    VEXA_REQUIRED(std::wstring, Originator, originator)

    /// The year of the copyright.
    VEXA_REQUIRED(std::uint16_t, CopyrightYear, copyrightYear)

    /// A further identifier of the programme.
    VEXA_OPTIONAL(std::wstring, OtherIdentifier, otherIdentifier)

    /// The scheme of that identifier, such as ISAN.
    VEXA_OPTIONAL(std::wstring, OtherIdentifierType, otherIdentifierType)

    /// The genre of the programme.
    VEXA_OPTIONAL(std::wstring, Genre, genre)

    /// The company that supplies the programme, if not its originator.
    VEXA_OPTIONAL(std::wstring, Distributor, distributor)

    /// The aspect ratio of the picture without black bars.
    VEXA_OPTIONAL(MXFRational, PictureRatio, pictureRatio)

    /// Whether the programme is stereoscopic.
    VEXA_REQUIRED(bool, Is3D, is3D)

    /// 0 side by side, 1 dual, 2 left eye only, 3 right eye only.
    VEXA_OPTIONAL(std::uint8_t, TypeOf3D, typeOf3D)

    /// Whether the programme holds product placement; absent when not stated.
    VEXA_OPTIONAL(bool, ProductPlacement, productPlacement)

    /// Whether the photosensitive-epilepsy test was passed: 0 yes, 1 no, 2 not tested.
    VEXA_REQUIRED(std::uint8_t, PSEPass, psePass)

    /// The maker of the tool that ran the test.
    VEXA_OPTIONAL(std::wstring, PSEManufacturer, pseManufacturer)

    /// The version of that tool.
    VEXA_OPTIONAL(std::wstring, PSEVersion, pseVersion)

    /// Remarks on the quality of the pictures.
    VEXA_OPTIONAL(std::wstring, VideoComments, videoComments)

    /// The second spoken language, as an ISO 639-2 code; initially "zxx", none.
    VEXA_REQUIRED(std::wstring, SecondaryAudioLanguage, secondaryAudioLanguage, L"zxx")

    /// The third spoken language; initially "zxx" too.
    VEXA_REQUIRED(std::wstring, TertiaryAudioLanguage, tertiaryAudioLanguage, L"zxx")

    /// 0 none, 1 EBU R 128.
    VEXA_REQUIRED(std::uint8_t, AudioLoudnessStandard, audioLoudnessStandard)

    /// Remarks on the quality of the sound.
    VEXA_OPTIONAL(std::wstring, AudioComments, audioComments)

    /// The position at which the line-up signals start.
    VEXA_REQUIRED(std::int64_t, LineUpStart, lineUpStart)

    /// The position at which the ident or countdown clock starts.
    VEXA_REQUIRED(std::int64_t, IdentClockStart, identClockStart)

    /// The number of parts of the programme.
    VEXA_REQUIRED(std::uint16_t, TotalNumberOfParts, totalNumberOfParts)

    /// The duration of all parts together.
    VEXA_REQUIRED(std::int64_t, TotalProgrammeDuration, totalProgrammeDuration)

    /// Whether the programme has audio description.
    VEXA_REQUIRED(bool, AudioDescriptionPresent, audioDescriptionPresent)

    /// 0 control data and narration, 1 a finished mix.
    VEXA_OPTIONAL(std::uint8_t, AudioDescriptionType, audioDescriptionType)

    /// Whether captions are part of the picture.
    VEXA_REQUIRED(bool, OpenCaptionsPresent, openCaptionsPresent)

    /// 0 for the hard of hearing, 1 a translation.
    VEXA_OPTIONAL(std::uint8_t, OpenCaptionsType, openCaptionsType)

    /// The language of the open captions.
    VEXA_OPTIONAL(std::wstring, OpenCaptionsLanguage, openCaptionsLanguage)

    /// Whether sign language is in vision: 0 yes, 1 no, 2 signer only.
    VEXA_REQUIRED(std::uint8_t, SigningPresent, signingPresent)

    /// 0 British Sign Language, 1 Makaton.
    VEXA_OPTIONAL(std::uint8_t, SignLanguage, signLanguage)

    /// When the programme was completed; initially the UTC time at which the object was made.
    VEXA_REQUIRED(MXFTimestamp, CompletionDate, completionDate, currentTimestamp())

    /// Whether shots without captions or titles follow the programme; absent when not stated.
    VEXA_OPTIONAL(bool, TextlessElementsExist, textlessElementsExist)

    /// Whether the pictures of the programme show text; absent when not stated.
    VEXA_OPTIONAL(bool, ProgrammeHasText, programmeHasText)

    /// The language of that text.
    VEXA_OPTIONAL(std::wstring, ProgrammeTextLanguage, programmeTextLanguage)

    /// The e-mail address of whoever answers for the delivery.
    VEXA_REQUIRED(std::wstring, ContactEmail, contactEmail)

    /// Their telephone number.
    VEXA_REQUIRED(std::wstring, ContactTelephoneNumber, contactTelephoneNumber)

protected:
    AS11UKDPPFramework() = default;
};

} // namespace vexa
