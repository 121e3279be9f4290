/*
 * Takes a snapshot of an AS-11 record by asking the source interface for one value per field. The
 * builder makes such a copy at the start, so its checks and its later changes work from the same
 * values instead of calling the caller's object again. The framework conversions use the same
 * fields in both directions.
 */
#include "vexa/formats/as11/default_as11_metadata.h"

namespace vexa {

// Initialisers run in the order in which the class declares its fields, whatever the order here.
// Each reads the source and none reads another field, so that order affects nothing but the
// sequence of getter calls. A field added to the class needs its getter here too, or the caller's
// value never reaches the builder. The label groups hold pointers, so copying them does not clone
// the labels: the builder works on the very objects the source handed out.
VEXADefaultAS11Metadata::VEXADefaultAS11Metadata(VEXAAS11Metadata& source)
    : seriesTitle(source.getSeriesTitle()), programmeTitle(source.getProgrammeTitle()),
      episodeTitleNumber(source.getEpisodeTitleNumber()), productionNumber(source.getProductionNumber()),
      synopsis(source.getSynopsis()), originator(source.getOriginator()), copyrightYear(source.getCopyrightYear()),
      otherIdentifier(source.getOtherIdentifier()), otherIdentifierType(source.getOtherIdentifierType()),
      genre(source.getGenre()), distributor(source.getDistributor()), shimName(source.getShimName()),
      shimVersion(source.getShimVersion()), activeFormatDescriptor(source.getActiveFormatDescriptor()),
      pictureRatio(source.getPictureRatio()), threeD(source.is3D()), threeDType(source.get3DType()),
      productPlacement(source.hasProductPlacement()), psePass(source.getPSEPass()),
      pseManufacturer(source.getPSEManufacturer()), pseVersion(source.getPSEVersion()),
      videoComments(source.getVideoComments()), audioTrackLayout(source.getAudioTrackLayout()),
      primaryAudioLanguage(source.getPrimaryAudioLanguage()),
      secondaryAudioLanguage(source.getSecondaryAudioLanguage()),
      tertiaryAudioLanguage(source.getTertiaryAudioLanguage()),
      compliantAudioStandard(source.getCompliantAudioStandard()), audioComments(source.getAudioComments()),
      lineUpStartTimecode(source.getLineUpStartTimecode()),
      identClockStartTimecode(source.getIdentClockStartTimecode()), parts(source.getParts()),
      audioDescriptionPresent(source.isAudioDescriptionPresent()),
      audioDescriptionType(source.getAudioDescriptionType()), closedCaptionsPresent(source.areClosedCaptionsPresent()),
      closedCaptionsType(source.getClosedCaptionsType()), closedCaptionsLanguage(source.getClosedCaptionsLanguage()),
      openCaptionsPresent(source.areOpenCaptionsPresent()), openCaptionsType(source.getOpenCaptionsType()),
      openCaptionsLanguage(source.getOpenCaptionsLanguage()), signingPresent(source.getSigningPresent()),
      signLanguage(source.getSignLanguage()), completionDate(source.getCompletionDate()),
      textlessElementsExist(source.doTextlessElementsExist()), programmeHasText(source.doesProgrammeHaveText()),
      programmeTextLanguage(source.getProgrammeTextLanguage()), contactEmail(source.getContactEmail()),
      contactTelephoneNumber(source.getContactTelephoneNumber()), mcaSubDescriptors(source.getMCASubDescriptors()),
      specificationIdentifiers(source.getSpecificationIdentifiers()),
      programmeDescriptiveXMLMetadata(source.getProgrammeDescriptiveXMLMetadata()),
      waveChannelAssignment(source.getWaveChannelAssignment()),
      pictureCodingEquations(source.getPictureCodingEquations()), as11XStandard(source.getAS11XStandard()) {}

} // namespace vexa
