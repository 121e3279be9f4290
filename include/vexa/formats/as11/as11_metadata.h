#pragma once

#include "vexa/metadata/sub_descriptors/mca_labels.h"
#include "vexa/util/rational.h"
#include "vexa/util/timestamp.h"

#include <boost/logic/tribool.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vexa {

/// The AMWA AS-11 description of one programme. An indeterminate answer means "not stated".
class VEXA_API VEXAAS11Metadata {
public:
    /// One part of the programme, as between two breaks.
    struct Part {
        std::uint16_t partNumber = 0; ///< Counted from 1.
        std::uint16_t partTotal = 0;  ///< The number of parts of the whole programme.
        std::int64_t position = 0;    ///< In edit units from the start of the file.
        std::int64_t duration = 0;    ///< In edit units.

        /// Whether all fields are equal.
        bool operator==(const Part&) const = default;
    };

    /// The labels of one sound descriptor.
    using MCALabelGroup = std::vector<std::shared_ptr<MCALabelSubDescriptor>>;

    virtual ~VEXAAS11Metadata() = default;

    /// The series that the programme belongs to.
    virtual std::wstring getSeriesTitle() = 0;
    /// The title of the programme.
    virtual std::wstring getProgrammeTitle() = 0;
    /// The title or number of the episode.
    virtual std::wstring getEpisodeTitleNumber() = 0;
    /// The broadcaster's identifier of this version.
    virtual std::wstring getProductionNumber() = 0;
    /// A short description of the content.
    virtual std::wstring getSynopsis() = 0;
    /// The company that made the programme.
    virtual std::wstring getOriginator() = 0;
    /// The year of completion.
    virtual std::uint16_t getCopyrightYear() = 0;
    /// A further identifier; may be empty.
    virtual std::wstring getOtherIdentifier() = 0;
    /// The scheme of that identifier.
    virtual std::wstring getOtherIdentifierType() = 0;
    /// The genre; may be empty.
    virtual std::wstring getGenre() = 0;
    /// The distributor; may be empty.
    virtual std::wstring getDistributor() = 0;
    /// "UK DPP SD" or "UK DPP HD"; any other name stands for an AS-11 X shim.
    virtual std::wstring getShimName() = 0;
    /// The version of the shim: major in the high byte, minor in the low one.
    virtual std::uint16_t getShimVersion() = 0;
    /// The four-bit active format code (SMPTE ST 2016-1).
    virtual std::uint8_t getActiveFormatDescriptor() = 0;
    /// The aspect ratio of the active picture; not stated when its denominator is 0.
    virtual MXFRational getPictureRatio() = 0;
    /// Whether the pictures are stereoscopic.
    virtual bool is3D() = 0;
    /// How the two views are carried.
    virtual std::uint8_t get3DType() = 0;
    /// Whether the programme contains product placement.
    virtual boost::logic::tribool hasProductPlacement() = 0;
    /// The test for photosensitive epilepsy: 0 passed, 1 failed, 2 not tested.
    virtual std::uint8_t getPSEPass() = 0;
    /// The maker of the equipment that ran that test.
    virtual std::wstring getPSEManufacturer() = 0;
    /// The version of that equipment.
    virtual std::wstring getPSEVersion() = 0;
    /// Remarks on the picture quality; may be empty.
    virtual std::wstring getVideoComments() = 0;
    /// The code of the audio track layout (EBU R 48, R 123).
    virtual std::uint8_t getAudioTrackLayout() = 0;
    /// The main language (ISO 639-2).
    virtual std::wstring getPrimaryAudioLanguage() = 0;
    /// The second language, or "zxx".
    virtual std::wstring getSecondaryAudioLanguage() = 0;
    /// The third language, or "zxx".
    virtual std::wstring getTertiaryAudioLanguage() = 0;
    /// The loudness standard that the sound meets.
    virtual std::uint8_t getCompliantAudioStandard() = 0;
    /// Remarks on the sound quality; may be empty.
    virtual std::wstring getAudioComments() = 0;
    /// Where the line-up signal begins, in edit units.
    virtual std::int64_t getLineUpStartTimecode() = 0;
    /// Where the ident clock begins, in edit units.
    virtual std::int64_t getIdentClockStartTimecode() = 0;
    /// The parts of the programme, in order and without overlap.
    virtual std::vector<Part> getParts() = 0;
    /// Whether there is audio description.
    virtual bool isAudioDescriptionPresent() = 0;
    /// How the audio description is carried.
    virtual std::uint8_t getAudioDescriptionType() = 0;
    /// Whether there are closed captions.
    virtual bool areClosedCaptionsPresent() = 0;
    /// The kind of closed captions.
    virtual std::uint8_t getClosedCaptionsType() = 0;
    /// The language of the closed captions.
    virtual std::wstring getClosedCaptionsLanguage() = 0;
    /// Whether captions are part of the picture.
    virtual bool areOpenCaptionsPresent() = 0;
    /// The kind of those captions.
    virtual std::uint8_t getOpenCaptionsType() = 0;
    /// The language of those captions.
    virtual std::wstring getOpenCaptionsLanguage() = 0;
    /// Whether there is sign language: 0 yes, 1 no, 2 signer only.
    virtual std::uint8_t getSigningPresent() = 0;
    /// The sign language used.
    virtual std::uint8_t getSignLanguage() = 0;
    /// When the programme was completed.
    virtual MXFTimestamp getCompletionDate() = 0;
    /// Whether pictures without text follow the programme.
    virtual boost::logic::tribool doTextlessElementsExist() = 0;
    /// Whether the pictures contain text.
    virtual boost::logic::tribool doesProgrammeHaveText() = 0;
    /// The language of that text.
    virtual std::wstring getProgrammeTextLanguage() = 0;
    /// Whom to write to about the delivery.
    virtual std::wstring getContactEmail() = 0;
    /// Whom to call about the delivery.
    virtual std::wstring getContactTelephoneNumber() = 0;
    /// The multichannel labels of each sound descriptor, which go into the model itself and so fit one model at a time.
    virtual std::vector<MCALabelGroup> getMCASubDescriptors() = 0;
    /// The specifications that the file meets.
    virtual std::vector<KLVKey> getSpecificationIdentifiers() = 0;
    /// The programme's XML document in UTF-8, for the X shims; may be empty.
    virtual std::string getProgrammeDescriptiveXMLMetadata() = 0;
    /// The channel assignment of Wave sound; all zero when not stated.
    virtual KLVKey getWaveChannelAssignment() = 0;
    /// The coding equations of the pictures; all zero when not stated.
    virtual KLVKey getPictureCodingEquations() = 0;
    /// The number of the X shim, such as 1 for AS-11 X1.
    virtual std::uint32_t getAS11XStandard() = 0;
};

} // namespace vexa
