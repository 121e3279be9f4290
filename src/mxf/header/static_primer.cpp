/*
 * Offers one compile-time table of local tags and labels in three shapes: the list that
 * writePrimerPack takes, a map from tag to label as parsing needs it, and a map from label to tag
 * as coding needs it. Each function builds its container from staticEntries on the first call and
 * returns a reference to that same object afterwards. The table is their single source, so a new
 * entry reaches the three results together. Lookups go in both directions, so a new entry needs a
 * tag and a label that no other entry has.
 */
#include "vexa/mxf/header/primer.h"

#include <iterator>

namespace vexa {
namespace {

/// The statically assigned local tags of SMPTE ST 377-1, in the order in which they are written.
constexpr MXFPrimerEntry staticEntries[] = {
    // MetadataRoot
    {0x3C0A, "06.0e.2b.34.01.01.01.01.01.01.15.02.00.00.00.00"_ul}, // instanceUID
    // MetadataObject
    {0x0102, "06.0e.2b.34.01.01.01.02.05.20.07.01.08.00.00.00"_ul}, // generationUID
    // Preface
    {0x3B02, "06.0e.2b.34.01.01.01.02.07.02.01.10.02.04.00.00"_ul}, // lastModifiedDate
    {0x3B05, "06.0e.2b.34.01.01.01.02.03.01.02.01.05.00.00.00"_ul}, // version
    {0x3B07, "06.0e.2b.34.01.01.01.02.03.01.02.01.04.00.00.00"_ul}, // objectModelVersion
    {0x3B08, "06.0e.2b.34.01.01.01.04.06.01.01.04.01.08.00.00"_ul}, // primaryPackage
    {0x3B06, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.04.00.00"_ul}, // identifications
    {0x3B03, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.01.00.00"_ul}, // contentStorage
    {0x3B09, "06.0e.2b.34.01.01.01.05.01.02.02.03.00.00.00.00"_ul}, // operationalPattern
    {0x3B0A, "06.0e.2b.34.01.01.01.05.01.02.02.10.02.01.00.00"_ul}, // essenceContainers
    {0x3B0B, "06.0e.2b.34.01.01.01.05.01.02.02.10.02.02.00.00"_ul}, // dmSchemes
    // Identification
    {0x3C09, "06.0e.2b.34.01.01.01.02.05.20.07.01.01.00.00.00"_ul}, // thisGenerationUID
    {0x3C01, "06.0e.2b.34.01.01.01.02.05.20.07.01.02.01.00.00"_ul}, // companyName
    {0x3C02, "06.0e.2b.34.01.01.01.02.05.20.07.01.03.01.00.00"_ul}, // productName
    {0x3C03, "06.0e.2b.34.01.01.01.02.05.20.07.01.04.00.00.00"_ul}, // productVersion
    {0x3C04, "06.0e.2b.34.01.01.01.02.05.20.07.01.05.01.00.00"_ul}, // versionString
    {0x3C05, "06.0e.2b.34.01.01.01.02.05.20.07.01.07.00.00.00"_ul}, // productUID
    {0x3C06, "06.0e.2b.34.01.01.01.02.07.02.01.10.02.03.00.00"_ul}, // modificationDate
    {0x3C07, "06.0e.2b.34.01.01.01.02.05.20.07.01.0a.00.00.00"_ul}, // toolkitVersion
    {0x3C08, "06.0e.2b.34.01.01.01.02.05.20.07.01.06.01.00.00"_ul}, // platform
    // Component
    {0x0201, "06.0e.2b.34.01.01.01.02.04.07.01.00.00.00.00.00"_ul}, // dataDefinition
    {0x0202, "06.0e.2b.34.01.01.01.02.07.02.02.01.01.03.00.00"_ul}, // duration
    // Sequence
    {0x1001, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.09.00.00"_ul}, // components
    // SourceReference
    {0x1101, "06.0e.2b.34.01.01.01.02.06.01.01.03.01.00.00.00"_ul}, // sourcePackageID
    {0x1102, "06.0e.2b.34.01.01.01.02.06.01.01.03.02.00.00.00"_ul}, // sourceTrackID
    // SourceClip
    {0x1201, "06.0e.2b.34.01.01.01.02.07.02.01.03.01.04.00.00"_ul}, // startPosition
    // TimecodeComponent
    {0x1501, "06.0e.2b.34.01.01.01.02.07.02.01.03.01.05.00.00"_ul}, // startTimecode
    {0x1502, "06.0e.2b.34.01.01.01.02.04.04.01.01.02.06.00.00"_ul}, // roundedTimecodeBase
    {0x1503, "06.0e.2b.34.01.01.01.01.04.04.01.01.05.00.00.00"_ul}, // dropFrame
    // Event
    {0x0601, "06.0e.2b.34.01.01.01.02.07.02.01.03.03.03.00.00"_ul}, // position
    {0x0602, "06.0e.2b.34.01.01.01.02.05.30.04.04.01.00.00.00"_ul}, // comment
    // DMSegment
    {0x6102, "06.0e.2b.34.01.01.01.04.01.07.01.05.00.00.00.00"_ul}, // targetTrackIDs
    {0x6101, "06.0e.2b.34.01.01.01.05.06.01.01.04.02.0c.00.00"_ul}, // dmFramework
    // DMSourceClip
    {0x6103, "06.0e.2b.34.01.01.01.05.01.07.01.06.00.00.00.00"_ul}, // targetTrackIDs
    // ContentStorage
    {0x1901, "06.0e.2b.34.01.01.01.02.06.01.01.04.05.01.00.00"_ul}, // packages
    {0x1902, "06.0e.2b.34.01.01.01.02.06.01.01.04.05.02.00.00"_ul}, // essenceContainerData
    // EssenceContainerData
    {0x2701, "06.0e.2b.34.01.01.01.02.06.01.01.06.01.00.00.00"_ul}, // linkedPackageUID
    {0x3F06, "06.0e.2b.34.01.01.01.04.01.03.04.05.00.00.00.00"_ul}, // indexSID
    {0x3F07, "06.0e.2b.34.01.01.01.04.01.03.04.04.00.00.00.00"_ul}, // bodySID
    // GenericDescriptor
    {0x2F01, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.03.00.00"_ul}, // locators
    // FileDescriptor
    {0x3006, "06.0e.2b.34.01.01.01.05.06.01.01.03.05.00.00.00"_ul}, // linkedTrackID
    {0x3001, "06.0e.2b.34.01.01.01.01.04.06.01.01.00.00.00.00"_ul}, // sampleRate
    {0x3002, "06.0e.2b.34.01.01.01.01.04.06.01.02.00.00.00.00"_ul}, // containerDuration
    {0x3004, "06.0e.2b.34.01.01.01.02.06.01.01.04.01.02.00.00"_ul}, // essenceContainer
    {0x3005, "06.0e.2b.34.01.01.01.02.06.01.01.04.01.03.00.00"_ul}, // codec
    // PictureDescriptor
    {0x3215, "06.0e.2b.34.01.01.01.05.04.05.01.13.00.00.00.00"_ul}, // signalStandard
    {0x320C, "06.0e.2b.34.01.01.01.01.04.01.03.01.04.00.00.00"_ul}, // frameLayout
    {0x3203, "06.0e.2b.34.01.01.01.01.04.01.05.02.02.00.00.00"_ul}, // storedWidth
    {0x3202, "06.0e.2b.34.01.01.01.01.04.01.05.02.01.00.00.00"_ul}, // storedHeight
    {0x3216, "06.0e.2b.34.01.01.01.05.04.01.03.02.08.00.00.00"_ul}, // storedF2Offset
    {0x3205, "06.0e.2b.34.01.01.01.01.04.01.05.01.08.00.00.00"_ul}, // sampledWidth
    {0x3204, "06.0e.2b.34.01.01.01.01.04.01.05.01.07.00.00.00"_ul}, // sampledHeight
    {0x3206, "06.0e.2b.34.01.01.01.01.04.01.05.01.09.00.00.00"_ul}, // sampledXOffset
    {0x3207, "06.0e.2b.34.01.01.01.01.04.01.05.01.0a.00.00.00"_ul}, // sampledYOffset
    {0x3208, "06.0e.2b.34.01.01.01.01.04.01.05.01.0b.00.00.00"_ul}, // displayHeight
    {0x3209, "06.0e.2b.34.01.01.01.01.04.01.05.01.0c.00.00.00"_ul}, // displayWidth
    {0x320A, "06.0e.2b.34.01.01.01.01.04.01.05.01.0d.00.00.00"_ul}, // displayXOffset
    {0x320B, "06.0e.2b.34.01.01.01.01.04.01.05.01.0e.00.00.00"_ul}, // displayYOffset
    {0x3217, "06.0e.2b.34.01.01.01.05.04.01.03.02.07.00.00.00"_ul}, // displayF2Offset
    {0x320E, "06.0e.2b.34.01.01.01.01.04.01.01.01.01.00.00.00"_ul}, // aspectRatio
    {0x3218, "06.0e.2b.34.01.01.01.05.04.01.03.02.09.00.00.00"_ul}, // activeFormatDescriptor
    {0x320D, "06.0e.2b.34.01.01.01.02.04.01.03.02.05.00.00.00"_ul}, // videoLineMap
    {0x320F, "06.0e.2b.34.01.01.01.02.05.20.01.02.00.00.00.00"_ul}, // alphaTransparency
    {0x3210, "06.0e.2b.34.01.01.01.02.04.01.02.01.01.01.02.00"_ul}, // captureGamma
    {0x3211, "06.0e.2b.34.01.01.01.02.04.18.01.01.00.00.00.00"_ul}, // imageAlignmentOffset
    {0x3213, "06.0e.2b.34.01.01.01.02.04.18.01.02.00.00.00.00"_ul}, // imageStartOffset
    {0x3214, "06.0e.2b.34.01.01.01.02.04.18.01.03.00.00.00.00"_ul}, // imageEndOffset
    {0x3212, "06.0e.2b.34.01.01.01.02.04.01.03.01.06.00.00.00"_ul}, // fieldDominance
    {0x3201, "06.0e.2b.34.01.01.01.02.04.01.06.01.00.00.00.00"_ul}, // pictureEssenceCoding
    {0x3219, "06.0e.2b.34.01.01.01.09.04.01.02.01.01.06.01.00"_ul}, // colourPrimaries
    {0x321A, "06.0e.2b.34.01.01.01.02.04.01.02.01.01.03.01.00"_ul}, // codingEquations
    // CDCIPictureDescriptor
    {0x3301, "06.0e.2b.34.01.01.01.02.04.01.05.03.0a.00.00.00"_ul}, // componentDepth
    {0x3302, "06.0e.2b.34.01.01.01.01.04.01.05.01.05.00.00.00"_ul}, // horizontalSubsampling
    {0x3308, "06.0e.2b.34.01.01.01.02.04.01.05.01.10.00.00.00"_ul}, // verticalSubsampling
    {0x3303, "06.0e.2b.34.01.01.01.01.04.01.05.01.06.00.00.00"_ul}, // colourSiting
    {0x330B, "06.0e.2b.34.01.01.01.05.03.01.02.01.0a.00.00.00"_ul}, // reversedByteOrder
    {0x3307, "06.0e.2b.34.01.01.01.02.04.18.01.04.00.00.00.00"_ul}, // paddingBits
    {0x3309, "06.0e.2b.34.01.01.01.02.04.01.05.03.07.00.00.00"_ul}, // alphaSamplingDepth
    {0x3304, "06.0e.2b.34.01.01.01.01.04.01.05.03.03.00.00.00"_ul}, // blackReferenceLevel
    {0x3305, "06.0e.2b.34.01.01.01.01.04.01.05.03.04.00.00.00"_ul}, // whiteReferenceLevel
    {0x3306, "06.0e.2b.34.01.01.01.02.04.01.05.03.05.00.00.00"_ul}, // colourRange
    // RGBAPictureDescriptor
    {0x3406, "06.0e.2b.34.01.01.01.05.04.01.05.03.0b.00.00.00"_ul}, // componentMaxReferenceLevel
    {0x3407, "06.0e.2b.34.01.01.01.05.04.01.05.03.0c.00.00.00"_ul}, // componentMinReferenceLevel
    {0x3408, "06.0e.2b.34.01.01.01.05.04.01.05.03.0d.00.00.00"_ul}, // alphaMaxReferenceLevel
    {0x3409, "06.0e.2b.34.01.01.01.05.04.01.05.03.0e.00.00.00"_ul}, // alphaMinReferenceLevel
    {0x3405, "06.0e.2b.34.01.01.01.05.04.01.04.04.01.00.00.00"_ul}, // scanningDirection
    {0x3401, "06.0e.2b.34.01.01.01.02.04.01.05.03.06.00.00.00"_ul}, // pixelLayout
    {0x3403, "06.0e.2b.34.01.01.01.02.04.01.05.03.08.00.00.00"_ul}, // palette
    {0x3404, "06.0e.2b.34.01.01.01.02.04.01.05.03.09.00.00.00"_ul}, // paletteLayout
    // SoundDescriptor
    {0x3D03, "06.0e.2b.34.01.01.01.05.04.02.03.01.01.01.00.00"_ul}, // audioSamplingRate
    {0x3D02, "06.0e.2b.34.01.01.01.04.04.02.03.01.04.00.00.00"_ul}, // locked
    {0x3D04, "06.0e.2b.34.01.01.01.01.04.02.01.01.03.00.00.00"_ul}, // audioReferenceLevel
    {0x3D05, "06.0e.2b.34.01.01.01.01.04.02.01.01.01.00.00.00"_ul}, // electroSpatialFormulation
    {0x3D07, "06.0e.2b.34.01.01.01.05.04.02.01.01.04.00.00.00"_ul}, // channelCount
    {0x3D01, "06.0e.2b.34.01.01.01.04.04.02.03.03.04.00.00.00"_ul}, // quantizationBits
    {0x3D0C, "06.0e.2b.34.01.01.01.05.04.02.07.01.00.00.00.00"_ul}, // dialNorm
    {0x3D06, "06.0e.2b.34.01.01.01.02.04.02.04.02.00.00.00.00"_ul}, // soundEssenceCompression
    // DataDescriptor
    {0x3E01, "06.0e.2b.34.01.01.01.03.04.03.03.02.00.00.00.00"_ul}, // dataEssenceCoding
    // MultipleDescriptor
    {0x3F01, "06.0e.2b.34.01.01.01.04.06.01.01.04.06.0b.00.00"_ul}, // subDescriptors
    // Track
    {0x4801, "06.0e.2b.34.01.01.01.02.01.07.01.01.00.00.00.00"_ul}, // trackID
    {0x4804, "06.0e.2b.34.01.01.01.02.01.04.01.03.00.00.00.00"_ul}, // trackNumber
    {0x4802, "06.0e.2b.34.01.01.01.02.01.07.01.02.01.00.00.00"_ul}, // trackName
    {0x4803, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.04.00.00"_ul}, // segment
    // TimelineTrack
    {0x4B01, "06.0e.2b.34.01.01.01.02.05.30.04.05.00.00.00.00"_ul}, // editRate
    {0x4B02, "06.0e.2b.34.01.01.01.02.07.02.01.03.01.03.00.00"_ul}, // origin
    // EventTrack
    {0x4901, "06.0e.2b.34.01.01.01.02.05.30.04.02.00.00.00.00"_ul}, // editRate
    {0x4902, "06.0e.2b.34.01.01.01.05.07.02.01.03.01.0b.00.00"_ul}, // origin
    // GenericPackage
    {0x4401, "06.0e.2b.34.01.01.01.01.01.01.15.10.00.00.00.00"_ul}, // packageUID
    {0x4402, "06.0e.2b.34.01.01.01.01.01.03.03.02.01.00.00.00"_ul}, // name
    {0x4405, "06.0e.2b.34.01.01.01.02.07.02.01.10.01.03.00.00"_ul}, // packageCreationDate
    {0x4404, "06.0e.2b.34.01.01.01.02.07.02.01.10.02.05.00.00"_ul}, // packageModifiedDate
    {0x4403, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.05.00.00"_ul}, // tracks
    // SourcePackage
    {0x4701, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.03.00.00"_ul}, // descriptor
    // NetworkLocator
    {0x4001, "06.0e.2b.34.01.01.01.01.01.02.01.01.01.00.00.00"_ul}, // urlString
    // TextLocator
    {0x4101, "06.0e.2b.34.01.01.01.02.01.04.01.02.01.00.00.00"_ul}, // locatorName
    // IndexTableSegment
    {0x3F05, "06.0e.2b.34.01.01.01.04.04.06.02.01.00.00.00.00"_ul}, // editUnitByteCount
    {0x3F08, "06.0e.2b.34.01.01.01.04.04.04.04.01.01.00.00.00"_ul}, // sliceCount
    {0x3F09, "06.0e.2b.34.01.01.01.05.04.04.04.01.06.00.00.00"_ul}, // deltaEntryArray
    {0x3F0A, "06.0e.2b.34.01.01.01.05.04.04.04.02.05.00.00.00"_ul}, // indexEntryArray
    {0x3F0B, "06.0e.2b.34.01.01.01.05.05.30.04.06.00.00.00.00"_ul}, // indexEditRate
    {0x3F0C, "06.0e.2b.34.01.01.01.05.07.02.01.03.01.0a.00.00"_ul}, // indexStartPosition
    {0x3F0D, "06.0e.2b.34.01.01.01.05.07.02.02.01.01.02.00.00"_ul}, // indexDuration
    {0x3F0E, "06.0e.2b.34.01.01.01.05.04.04.04.01.07.00.00.00"_ul}, // posTableCount
};

} // namespace

// The result can go to writePrimerPack as it is. It holds entries for many kinds of sets, whether
// or not a file has such sets, so the length of its pack follows from the size of the table and
// not from the properties in use. The headings in the table group the entries but do not list
// whole sets: indexSID and bodySID stand once, under EssenceContainerData, though index table
// segments carry them too.
const MXFPrimer& formatPrimer() {
    // A local static is initialised once, on the first call, even when several threads make that
    // call together. This also avoids depending on the order in which globals of different source
    // files are initialised: the table is constexpr, so it is ready even for a call during
    // start-up.
    static const MXFPrimer primer(std::begin(staticEntries), std::end(staticEntries));
    // The reference stays valid until static objects are destroyed at exit. A caller that wants to
    // add tags of its own has to copy the primer first, because this one is const and shared.
    return primer;
}

// Maps a local tag to its label, the direction in which MXFPrimedSetParser::startLocalItem
// searches. For example, 0x3C0A leads to the label ending in 15.02.00.00.00.00, noted as
// instanceUID. The notes beside the entries do not identify a property by themselves: editRate is
// 0x4B01 under TimelineTrack but 0x4901 under EventTrack, with different labels, and origin and
// targetTrackIDs also occur twice.
const MXFPrimerByTag& staticPrimerByTag() {
    // The entries are already pairs with the tag first, so the range fills the map directly. The
    // order of the table does not matter here, since lookups go by key.
    static const MXFPrimerByTag labels(std::begin(staticEntries), std::end(staticEntries));
    return labels;
}

// Maps a label to its local tag, the direction in which codeProperty searches when it writes an
// item: the label ending in 15.02.00.00.00.00 gives 0x3C0A. With this map as the primer, a
// property whose label is not in the table fails the check in codeProperty, so a set with such a
// property needs a primer that also assigns a tag to that label.
const MXFPrimerByLabel& staticPrimerByLabel() {
    // The lambda lets the map be filled step by step and still be const afterwards. It runs as
    // part of the initialisation of the static; if it threw, for want of memory for instance, the
    // next call would try again.
    static const MXFPrimerByLabel tags = [] {
        MXFPrimerByLabel map;
        // The table has the tag first, so key and value trade places here, which a plain range
        // constructor cannot do. An existing key is left alone by emplace: were a label listed
        // under two tags, the earlier one in the table would win.
        for (const auto& [tag, label] : staticEntries)
            map.emplace(label, tag);
        return map;
    }();
    return tags;
}

} // namespace vexa
