/*
 * Keeps the AS-11 answers of one programme in public fields and hands out a copy of each through
 * the VEXAAS11Metadata interface. A caller fills the fields in any order and passes the record to
 * appendVEXAAS11Metadata; in the other direction, createVEXAAS11Metadata returns such a record for
 * a model. The record checks nothing, so ranges and the order of the parts are up to whoever fills
 * it. Constructing from another record picks the implicit copy constructor, not the one that asks
 * a source.
 */
#pragma once

#include "vexa/formats/as11/as11_metadata.h"

namespace vexa {

/// AS-11 metadata as a plain record, with one field for each getter.
struct VEXA_API VEXADefaultAS11Metadata : VEXAAS11Metadata {
    /// States nothing, but for a completion date of now.
    VEXADefaultAS11Metadata() = default;
    /// The same; the argument has no meaning.
    explicit VEXADefaultAS11Metadata(int) {}
    /// Asks `source` once for each value.
    explicit VEXADefaultAS11Metadata(VEXAAS11Metadata& source);

    /// @name Fields
    /// @{

    /// What the getter of the same name answers.
    std::wstring seriesTitle;
    std::wstring programmeTitle;
    std::wstring episodeTitleNumber;
    std::wstring productionNumber;
    std::wstring synopsis;
    std::wstring originator;
    std::uint16_t copyrightYear = 0;
    std::wstring otherIdentifier;
    std::wstring otherIdentifierType;
    std::wstring genre;
    std::wstring distributor;
    std::wstring shimName;
    // Version 1.2 is 0x0102, or 258: the 1 goes in the high byte and the 2 in the low one.
    std::uint16_t shimVersion = 0;
    // Takes the bare code, so binary 1000 is stored as 8. The byte has room for more than 15, and
    // the getter does not mask it.
    std::uint8_t activeFormatDescriptor = 0;
    MXFRational pictureRatio;
    bool threeD = false;
    std::uint8_t threeDType = 0;
    // A default tribool in Boost is false, so without this initialiser a new record would deny
    // product placement instead of leaving it open. While the value is indeterminate, a test of it
    // and a test of its negation both fail.
    boost::logic::tribool productPlacement{boost::logic::indeterminate};
    // Since 0 already means passed, a programme that was not tested needs a 2 here.
    std::uint8_t psePass = 0;
    std::wstring pseManufacturer;
    std::wstring pseVersion;
    std::wstring videoComments;
    std::uint8_t audioTrackLayout = 0;
    std::wstring primaryAudioLanguage;
    std::wstring secondaryAudioLanguage;
    std::wstring tertiaryAudioLanguage;
    std::uint8_t compliantAudioStandard = 0;
    std::wstring audioComments;
    // A plain count of edit units, not packed timecode digits: at 25 units a second, 30 seconds is
    // 750.
    std::int64_t lineUpStartTimecode = 0;
    std::int64_t identClockStartTimecode = 0;
    // Kept in the order given, without a check here; appendVEXAAS11Metadata throws for parts that
    // overlap or are out of order. If part 1 has position 0 and duration 1500, part 2 can begin at
    // 1500 at the earliest.
    std::vector<Part> parts;
    bool audioDescriptionPresent = false;
    std::uint8_t audioDescriptionType = 0;
    bool closedCaptionsPresent = false;
    std::uint8_t closedCaptionsType = 0;
    std::wstring closedCaptionsLanguage;
    bool openCaptionsPresent = false;
    std::uint8_t openCaptionsType = 0;
    std::wstring openCaptionsLanguage;
    std::uint8_t signingPresent = 0;
    std::uint8_t signLanguage = 0;
    // Runs anew for each default-constructed record, so two such records can differ. Set it where
    // the output has to be repeatable; a copied record keeps the date of its original.
    MXFTimestamp completionDate = currentTimestamp();
    boost::logic::tribool textlessElementsExist{boost::logic::indeterminate};
    boost::logic::tribool programmeHasText{boost::logic::indeterminate};
    std::wstring programmeTextLanguage;
    std::wstring contactEmail;
    std::wstring contactTelephoneNumber;
    // Copying the record or calling the getter copies the pointers, not the labels. A change to a
    // label therefore shows in every record that shares it, and a copied record is no way to
    // describe a second model.
    std::vector<MCALabelGroup> mcaSubDescriptors;
    std::vector<KLVKey> specificationIdentifiers;
    // A byte string, unlike the wide text of the other fields, because the document is UTF-8; its
    // size counts bytes, not characters.
    std::string programmeDescriptiveXMLMetadata;
    KLVKey waveChannelAssignment;
    KLVKey pictureCodingEquations;
    // Goes with a shimName other than the two UK DPP names. Nothing here ties the two fields
    // together, so change them as a pair.
    std::uint32_t as11XStandard = 0;
    /// @}

    std::wstring getSeriesTitle() override { return seriesTitle; }
    std::wstring getProgrammeTitle() override { return programmeTitle; }
    std::wstring getEpisodeTitleNumber() override { return episodeTitleNumber; }
    std::wstring getProductionNumber() override { return productionNumber; }
    std::wstring getSynopsis() override { return synopsis; }
    std::wstring getOriginator() override { return originator; }
    std::uint16_t getCopyrightYear() override { return copyrightYear; }
    std::wstring getOtherIdentifier() override { return otherIdentifier; }
    std::wstring getOtherIdentifierType() override { return otherIdentifierType; }
    std::wstring getGenre() override { return genre; }
    std::wstring getDistributor() override { return distributor; }
    std::wstring getShimName() override { return shimName; }
    std::uint16_t getShimVersion() override { return shimVersion; }
    std::uint8_t getActiveFormatDescriptor() override { return activeFormatDescriptor; }
    MXFRational getPictureRatio() override { return pictureRatio; }
    bool is3D() override { return threeD; }
    std::uint8_t get3DType() override { return threeDType; }
    boost::logic::tribool hasProductPlacement() override { return productPlacement; }
    std::uint8_t getPSEPass() override { return psePass; }
    std::wstring getPSEManufacturer() override { return pseManufacturer; }
    std::wstring getPSEVersion() override { return pseVersion; }
    std::wstring getVideoComments() override { return videoComments; }
    std::uint8_t getAudioTrackLayout() override { return audioTrackLayout; }
    std::wstring getPrimaryAudioLanguage() override { return primaryAudioLanguage; }
    std::wstring getSecondaryAudioLanguage() override { return secondaryAudioLanguage; }
    std::wstring getTertiaryAudioLanguage() override { return tertiaryAudioLanguage; }
    std::uint8_t getCompliantAudioStandard() override { return compliantAudioStandard; }
    std::wstring getAudioComments() override { return audioComments; }
    std::int64_t getLineUpStartTimecode() override { return lineUpStartTimecode; }
    std::int64_t getIdentClockStartTimecode() override { return identClockStartTimecode; }
    // Each call returns a new vector, so iterators from two calls do not belong together. Keep the
    // result in a variable before walking it with begin and end.
    std::vector<Part> getParts() override { return parts; }
    bool isAudioDescriptionPresent() override { return audioDescriptionPresent; }
    // Answers the stored type even when audioDescriptionPresent is false, so ask
    // isAudioDescriptionPresent first. The caption types and languages are likewise independent of
    // their flags.
    std::uint8_t getAudioDescriptionType() override { return audioDescriptionType; }
    bool areClosedCaptionsPresent() override { return closedCaptionsPresent; }
    std::uint8_t getClosedCaptionsType() override { return closedCaptionsType; }
    std::wstring getClosedCaptionsLanguage() override { return closedCaptionsLanguage; }
    bool areOpenCaptionsPresent() override { return openCaptionsPresent; }
    std::uint8_t getOpenCaptionsType() override { return openCaptionsType; }
    std::wstring getOpenCaptionsLanguage() override { return openCaptionsLanguage; }
    std::uint8_t getSigningPresent() override { return signingPresent; }
    std::uint8_t getSignLanguage() override { return signLanguage; }
    MXFTimestamp getCompletionDate() override { return completionDate; }
    boost::logic::tribool doTextlessElementsExist() override { return textlessElementsExist; }
    boost::logic::tribool doesProgrammeHaveText() override { return programmeHasText; }
    std::wstring getProgrammeTextLanguage() override { return programmeTextLanguage; }
    std::wstring getContactEmail() override { return contactEmail; }
    std::wstring getContactTelephoneNumber() override { return contactTelephoneNumber; }
    std::vector<MCALabelGroup> getMCASubDescriptors() override { return mcaSubDescriptors; }
    std::vector<KLVKey> getSpecificationIdentifiers() override { return specificationIdentifiers; }
    std::string getProgrammeDescriptiveXMLMetadata() override { return programmeDescriptiveXMLMetadata; }
    KLVKey getWaveChannelAssignment() override { return waveChannelAssignment; }
    KLVKey getPictureCodingEquations() override { return pictureCodingEquations; }
    std::uint32_t getAS11XStandard() override { return as11XStandard; }
};

} // namespace vexa
