/*
 * Converts between the flat AS-11 record and the three descriptive frameworks that carry it: core,
 * UK DPP and text-based. The writing side creates a framework and sets optional properties only
 * where the record has something to state. The reading side copies those with copyIfPresent, so an
 * absent property leaves its field as it was. The DPP conversion is split by topic into write and
 * read helpers that mirror each other, and a property added to one needs its counterpart in the
 * other. Core and DPP fill different fields, so both can be read into one record.
 */
#include "formats/as11/frameworks.h"

#include "formats/as11/model_parts.h"
#include "formats/copy_if_present.h"

namespace vexa::as11 {
namespace {

using Record = VEXADefaultAS11Metadata;
using Core = AS11CoreFramework;
using DPP = AS11UKDPPFramework;

// For this value of psePass the manufacturer and version are left out.
constexpr std::uint8_t pseNotTested = 2;
// For this value of signingPresent the sign language is left out; any other value, zero included,
// has it written.
constexpr std::uint8_t noSigning = 1;
constexpr const wchar_t* programmeNamespace = L"http://www.amwa.tv/as/block/DM_Programmes/";

// An empty string counts as not stated for the optional texts, which are then left unset. The
// remaining properties are written even when empty.
void writeEditorial(const Record& record, DPP& dpp) {
    dpp.setProductionNumber(record.productionNumber);
    dpp.setSynopsis(record.synopsis);
    dpp.setOriginator(record.originator);
    dpp.setCopyrightYear(record.copyrightYear);
    // The type depends on the identifier: a record with a type but no identifier writes neither.
    if (!record.otherIdentifier.empty()) {
        dpp.setOtherIdentifier(record.otherIdentifier);
        dpp.setOtherIdentifierType(record.otherIdentifierType);
    }
    if (!record.genre.empty())
        dpp.setGenre(record.genre);
    if (!record.distributor.empty())
        dpp.setDistributor(record.distributor);
    dpp.setCompletionDate(record.completionDate);
    dpp.setContactEmail(record.contactEmail);
    dpp.setContactTelephoneNumber(record.contactTelephoneNumber);
}

void readEditorial(const DPP& dpp, Record& record) {
    record.productionNumber = dpp.getProductionNumber();
    record.synopsis = dpp.getSynopsis();
    record.originator = dpp.getOriginator();
    record.copyrightYear = dpp.getCopyrightYear();
    // Identifier and type are tested separately, so a framework that has only one of them still
    // yields that one.
    copyIfPresent(record.otherIdentifier, dpp, &DPP::hasOtherIdentifier, &DPP::getOtherIdentifier);
    copyIfPresent(record.otherIdentifierType, dpp, &DPP::hasOtherIdentifierType, &DPP::getOtherIdentifierType);
    copyIfPresent(record.genre, dpp, &DPP::hasGenre, &DPP::getGenre);
    copyIfPresent(record.distributor, dpp, &DPP::hasDistributor, &DPP::getDistributor);
    record.completionDate = dpp.getCompletionDate();
    record.contactEmail = dpp.getContactEmail();
    record.contactTelephoneNumber = dpp.getContactTelephoneNumber();
}

void writePicture(const Record& record, DPP& dpp) {
    // A zero denominator is taken to mean that no ratio was stated.
    if (record.pictureRatio.denominator != 0)
        dpp.setPictureRatio(record.pictureRatio);
    dpp.setIs3D(record.threeD);
    if (record.threeD)
        dpp.setTypeOf3D(record.threeDType);
    // This field has three states. Indeterminate leaves the property absent, whereas false is
    // written as a definite no. The conversion to bool has to come after the test because the
    // third state has no bool of its own.
    if (!indeterminate(record.productPlacement))
        dpp.setProductPlacement(static_cast<bool>(record.productPlacement));
    dpp.setPSEPass(record.psePass);
    // Once a test is recorded, manufacturer and version are both written, even as empty strings.
    if (record.psePass != pseNotTested) {
        dpp.setPSEManufacturer(record.pseManufacturer);
        dpp.setPSEVersion(record.pseVersion);
    }
    if (!record.videoComments.empty())
        dpp.setVideoComments(record.videoComments);
}

// Optional fields without a property keep what the record held before. An absent product placement
// therefore reads as indeterminate only if the record started out that way.
void readPicture(const DPP& dpp, Record& record) {
    copyIfPresent(record.pictureRatio, dpp, &DPP::hasPictureRatio, &DPP::getPictureRatio);
    record.threeD = dpp.getIs3D();
    copyIfPresent(record.threeDType, dpp, &DPP::hasTypeOf3D, &DPP::getTypeOf3D);
    copyIfPresent(record.productPlacement, dpp, &DPP::hasProductPlacement, &DPP::getProductPlacement);
    record.psePass = dpp.getPSEPass();
    copyIfPresent(record.pseManufacturer, dpp, &DPP::hasPSEManufacturer, &DPP::getPSEManufacturer);
    copyIfPresent(record.pseVersion, dpp, &DPP::hasPSEVersion, &DPP::getPSEVersion);
    copyIfPresent(record.videoComments, dpp, &DPP::hasVideoComments, &DPP::getVideoComments);
}

// Only the comments are optional here. The primary language is missing from this group because the
// core framework carries it.
void writeSound(const Record& record, DPP& dpp) {
    dpp.setSecondaryAudioLanguage(record.secondaryAudioLanguage);
    dpp.setTertiaryAudioLanguage(record.tertiaryAudioLanguage);
    dpp.setAudioLoudnessStandard(record.compliantAudioStandard);
    if (!record.audioComments.empty())
        dpp.setAudioComments(record.audioComments);
}

void readSound(const DPP& dpp, Record& record) {
    record.secondaryAudioLanguage = dpp.getSecondaryAudioLanguage();
    record.tertiaryAudioLanguage = dpp.getTertiaryAudioLanguage();
    record.compliantAudioStandard = dpp.getAudioLoudnessStandard();
    copyIfPresent(record.audioComments, dpp, &DPP::hasAudioComments, &DPP::getAudioComments);
}

// The part count and the total are derived from the list, not stored in the record. Parts lasting
// 40 and 50 give a count of 2 and a total of 90, whatever gaps lie between them. When the builder
// calls this, checkParts has already established that the parts do not overlap, so the total
// cannot exceed the end of the last part.
void writeTiming(const Record& record, DPP& dpp) {
    dpp.setLineUpStart(record.lineUpStartTimecode);
    dpp.setIdentClockStart(record.identClockStartTimecode);
    std::int64_t total = 0;
    for (const Record::Part& part : record.parts)
        total += part.duration;
    dpp.setTotalNumberOfParts(static_cast<std::uint16_t>(record.parts.size()));
    dpp.setTotalProgrammeDuration(total);
}

// The part count and total duration are not read back. They follow from the parts list, which this
// function leaves untouched.
void readTiming(const DPP& dpp, Record& record) {
    record.lineUpStartTimecode = dpp.getLineUpStart();
    record.identClockStartTimecode = dpp.getIdentClockStart();
}

// Each service states whether it is present, and its details follow only if it is. Signing works
// with a code instead of a flag, hence the comparison with noSigning. Closed captions are handled
// with the core framework.
void writeAccessServices(const Record& record, DPP& dpp) {
    dpp.setAudioDescriptionPresent(record.audioDescriptionPresent);
    if (record.audioDescriptionPresent)
        dpp.setAudioDescriptionType(record.audioDescriptionType);
    dpp.setOpenCaptionsPresent(record.openCaptionsPresent);
    if (record.openCaptionsPresent) {
        dpp.setOpenCaptionsType(record.openCaptionsType);
        dpp.setOpenCaptionsLanguage(record.openCaptionsLanguage);
    }
    dpp.setSigningPresent(record.signingPresent);
    if (record.signingPresent != noSigning)
        dpp.setSignLanguage(record.signLanguage);
}

// The details are copied on the strength of their own presence in the framework, not of the flag
// read just before.
void readAccessServices(const DPP& dpp, Record& record) {
    record.audioDescriptionPresent = dpp.getAudioDescriptionPresent();
    copyIfPresent(record.audioDescriptionType, dpp, &DPP::hasAudioDescriptionType, &DPP::getAudioDescriptionType);
    record.openCaptionsPresent = dpp.getOpenCaptionsPresent();
    copyIfPresent(record.openCaptionsType, dpp, &DPP::hasOpenCaptionsType, &DPP::getOpenCaptionsType);
    copyIfPresent(record.openCaptionsLanguage, dpp, &DPP::hasOpenCaptionsLanguage, &DPP::getOpenCaptionsLanguage);
    record.signingPresent = dpp.getSigningPresent();
    copyIfPresent(record.signLanguage, dpp, &DPP::hasSignLanguage, &DPP::getSignLanguage);
}

// Both flags have three states, and an indeterminate one leaves its property absent. For
// programmeHasText, true writes the flag and the language, and false writes the flag alone.
// Indeterminate writes neither, as it does not count as true in the last condition.
void writeOnScreenText(const Record& record, DPP& dpp) {
    if (!indeterminate(record.textlessElementsExist))
        dpp.setTextlessElementsExist(static_cast<bool>(record.textlessElementsExist));
    if (!indeterminate(record.programmeHasText))
        dpp.setProgrammeHasText(static_cast<bool>(record.programmeHasText));
    if (record.programmeHasText)
        dpp.setProgrammeTextLanguage(record.programmeTextLanguage);
}

// Two of these fields can be indeterminate, and an absent property does not reset them to that
// state.
void readOnScreenText(const DPP& dpp, Record& record) {
    copyIfPresent(record.textlessElementsExist, dpp, &DPP::hasTextlessElementsExist, &DPP::getTextlessElementsExist);
    copyIfPresent(record.programmeHasText, dpp, &DPP::hasProgrammeHasText, &DPP::getProgrammeHasText);
    copyIfPresent(record.programmeTextLanguage, dpp, &DPP::hasProgrammeTextLanguage, &DPP::getProgrammeTextLanguage);
}

} // namespace

// The framework comes back without an instance UID, which the builder's addFrameworkTrack assigns.
// The shim name is written just as the record has it, while the builder compares a copy cut at the
// first null.
std::shared_ptr<Core> coreFramework(const Record& record) {
    auto core = Core::create();
    core->setSeriesTitle(record.seriesTitle);
    core->setProgrammeTitle(record.programmeTitle);
    core->setEpisodeTitleNumber(record.episodeTitleNumber);
    core->setShimName(record.shimName);
    core->setShimVersion(record.shimVersion);
    core->setAudioTrackLayout(record.audioTrackLayout);
    core->setPrimaryAudioLanguage(record.primaryAudioLanguage);
    core->setClosedCaptionsPresent(record.closedCaptionsPresent);
    // Without closed captions both details stay absent, and the reading side then leaves their
    // fields alone.
    if (record.closedCaptionsPresent) {
        core->setClosedCaptionsType(record.closedCaptionsType);
        core->setClosedCaptionsLanguage(record.closedCaptionsLanguage);
    }
    return core;
}

// Overwrites the fields of the properties that the core framework has to carry. Only the two
// caption details may be absent.
void readFramework(const Core& core, Record& record) {
    record.seriesTitle = core.getSeriesTitle();
    record.programmeTitle = core.getProgrammeTitle();
    record.episodeTitleNumber = core.getEpisodeTitleNumber();
    record.shimName = core.getShimName();
    record.shimVersion = core.getShimVersion();
    record.audioTrackLayout = core.getAudioTrackLayout();
    record.primaryAudioLanguage = core.getPrimaryAudioLanguage();
    record.closedCaptionsPresent = core.getClosedCaptionsPresent();
    copyIfPresent(record.closedCaptionsType, core, &Core::hasClosedCaptionsType, &Core::getClosedCaptionsType);
    copyIfPresent(record.closedCaptionsLanguage, core, &Core::hasClosedCaptionsLanguage,
                  &Core::getClosedCaptionsLanguage);
}

// The helpers set separate properties and none reads what another has written, so their order
// carries no meaning.
std::shared_ptr<DPP> dppFramework(const Record& record) {
    auto dpp = DPP::create();
    writeEditorial(record, *dpp);
    writePicture(record, *dpp);
    writeSound(record, *dpp);
    writeTiming(record, *dpp);
    writeAccessServices(record, *dpp);
    writeOnScreenText(record, *dpp);
    return dpp;
}

// Follows the same grouping as dppFramework. The parts list is not restored, since the framework
// holds only its count and total.
void readFramework(const DPP& dpp, Record& record) {
    readEditorial(dpp, record);
    readPicture(dpp, record);
    readSound(dpp, record);
    readTiming(dpp, record);
    readAccessServices(dpp, record);
    readOnScreenText(dpp, record);
}

// Wraps the record's XML in a UTF-8 text set and that set in a framework. The payload scheme ID is
// what marks the document as programme metadata, and readFramework looks for the same value.
std::shared_ptr<TextBasedDMFramework> textFramework(const Record& record) {
    const auto document = UTF8TextBasedSet::create();
    document->setTextBasedMetadataPayloadSchemeID(programmeXMLScheme);
    document->setTextMIMEMediaType(L"application/xml");
    document->setTextLanguageCode(L"en");
    document->setTextDataDescription(programmeNamespace);
    document->setUTF8TextData(record.programmeDescriptiveXMLMetadata);
    auto text = TextBasedDMFramework::create();
    text->setTextBasedObject(document);
    return text;
}

// A text-based framework can hold other kinds of document, so both the object's type and its
// scheme ID must match before the text is taken. Otherwise, and also when the framework has no
// text object, the record stays unchanged.
void readFramework(const TextBasedDMFramework& text, Record& record) {
    const auto document = std::dynamic_pointer_cast<const UTF8TextBasedSet>(text.getTextBasedObject());
    if (document && document->getTextBasedMetadataPayloadSchemeID() == programmeXMLScheme)
        record.programmeDescriptiveXMLMetadata = document->getUTF8TextData();
}

} // namespace vexa::as11
