/*
 * Defines the AS-11 and segmentation frameworks as MXF sets: for each, the key of the set, a table
 * of its items where it has one, and a factory constructor that passes both to its base. A table
 * row ties a property type to a local tag and to the label that identifies the item. The rows here
 * use dynamicTag, so they fix no tag, and in MXF the primer pack of a file maps the tag used there
 * to the label. The create functions make empty framework objects and use neither keys nor tables.
 */
#include "vexa/metadata/descriptive/descriptive_factories.h"

namespace vexa {
namespace {

using Core = AS11CoreFramework;
// Ends in 00, while the items of this framework share the other fifth-byte group and end in 01 to
// 0a. A set key has 02.53 as its fifth and sixth bytes where an item label has 01.01, which helps
// to spot a key pasted into the wrong place.
constexpr KLVKey as11CoreFrameworkKey = "06.0e.2b.34.02.53.01.01.0d.01.07.01.0b.01.01.00"_ul;
// The rows do not run in label order: ShimVersionProperty ends in 0a but stands between 04 and 05.
// Look through the whole table before giving a new row a label. The array's length is deduced, so
// a row can be added without changing a count.
constexpr std::array as11CoreFrameworkTable{
    row<Core::SeriesTitleProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.01"_ul),
    row<Core::ProgrammeTitleProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.02"_ul),
    row<Core::EpisodeTitleNumberProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.03"_ul),
    row<Core::ShimNameProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.04"_ul),
    row<Core::ShimVersionProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.0a"_ul),
    row<Core::AudioTrackLayoutProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.05"_ul),
    row<Core::PrimaryAudioLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.06"_ul),
    row<Core::ClosedCaptionsPresentProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.07"_ul),
    row<Core::ClosedCaptionsTypeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.08"_ul),
    row<Core::ClosedCaptionsLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.01.01.09"_ul),
};

using DPP = AS11UKDPPFramework;
// Unlike in the core framework, the labels of this set's items do not continue from its key in the
// last byte; they count in the one before it.
constexpr KLVKey as11UKDPPFrameworkKey = "06.0e.2b.34.02.53.01.01.0d.0c.01.01.01.01.00.00"_ul;
// Here the fifteenth byte numbers the items and the last one stays 00, so a row copied from the
// core table needs its number moved. The numbers are hexadecimal and run without a gap from 01 to
// 25, which makes 37 rows; 09 is followed by 0a and 19 by 1a. A wrong digit still compiles and
// would tie the property to another item, or give two properties one label.
constexpr std::array as11UKDPPFrameworkTable{
    row<DPP::ProductionNumberProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.01.00"_ul),
    row<DPP::SynopsisProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.02.00"_ul),
    row<DPP::OriginatorProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.03.00"_ul),
    row<DPP::CopyrightYearProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.04.00"_ul),
    row<DPP::OtherIdentifierProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.05.00"_ul),
    row<DPP::OtherIdentifierTypeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.06.00"_ul),
    row<DPP::GenreProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.07.00"_ul),
    row<DPP::DistributorProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.08.00"_ul),
    row<DPP::PictureRatioProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.09.00"_ul),
    row<DPP::Is3DProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.0a.00"_ul),
    row<DPP::TypeOf3DProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.0b.00"_ul),
    row<DPP::ProductPlacementProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.0c.00"_ul),
    row<DPP::PSEPassProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.0d.00"_ul),
    row<DPP::PSEManufacturerProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.0e.00"_ul),
    row<DPP::PSEVersionProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.0f.00"_ul),
    row<DPP::VideoCommentsProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.10.00"_ul),
    row<DPP::SecondaryAudioLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.11.00"_ul),
    row<DPP::TertiaryAudioLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.12.00"_ul),
    row<DPP::AudioLoudnessStandardProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.13.00"_ul),
    row<DPP::AudioCommentsProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.14.00"_ul),
    row<DPP::LineUpStartProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.15.00"_ul),
    row<DPP::IdentClockStartProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.16.00"_ul),
    row<DPP::TotalNumberOfPartsProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.17.00"_ul),
    row<DPP::TotalProgrammeDurationProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.18.00"_ul),
    row<DPP::AudioDescriptionPresentProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.19.00"_ul),
    row<DPP::AudioDescriptionTypeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.1a.00"_ul),
    row<DPP::OpenCaptionsPresentProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.1b.00"_ul),
    row<DPP::OpenCaptionsTypeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.1c.00"_ul),
    row<DPP::OpenCaptionsLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.1d.00"_ul),
    row<DPP::SigningPresentProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.1e.00"_ul),
    row<DPP::SignLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.1f.00"_ul),
    row<DPP::CompletionDateProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.20.00"_ul),
    row<DPP::TextlessElementsExistProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.21.00"_ul),
    row<DPP::ProgrammeHasTextProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.22.00"_ul),
    row<DPP::ProgrammeTextLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.23.00"_ul),
    row<DPP::ContactEmailProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.24.00"_ul),
    row<DPP::ContactTelephoneNumberProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.0c.01.01.01.01.25.00"_ul),
};

// Has no table, because no items are listed for this framework here. An empty table could not be
// written like the others, since std::array cannot deduce its element type from no rows.
constexpr KLVKey dmSegmentationFrameworkKey = "06.0e.2b.34.02.53.01.01.0d.01.07.01.01.01.01.00"_ul;

// Differs from the core framework's key in the fourteenth byte alone, 02 in place of 01.
constexpr KLVKey as11SegmentationFrameworkKey = "06.0e.2b.34.02.53.01.01.0d.01.07.01.0b.02.01.00"_ul;
// The same difference runs through the items: PartNumberProperty ends in 02.01.01 here, where the
// core table's first row ends in 01.01.01.
constexpr std::array as11SegmentationFrameworkTable{
    row<AS11SegmentationFramework::PartNumberProperty>(dynamicTag,
                                                       "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.02.01.01"_ul),
    row<AS11SegmentationFramework::PartTotalProperty>(dynamicTag, "06.0e.2b.34.01.01.01.01.0d.01.07.01.0b.02.01.02"_ul),
};

} // namespace

// The key and table are constexpr and so are ready before any run-time initialization, which lets
// this factory be built even while static objects are being set up.
AS11CoreFrameworkFactory::AS11CoreFrameworkFactory() : SetFactory(as11CoreFrameworkKey, as11CoreFrameworkTable) {}

// Calls new inside a member, which works also when the constructor is not public; std::make_shared
// could not reach such a constructor. The returned pointer is the sole owner of a new object.
std::shared_ptr<AS11CoreFramework> AS11CoreFramework::create() {
    return std::shared_ptr<AS11CoreFramework>(new AS11CoreFramework);
}

// Key and table must come from the same framework. Mixing in the core framework's names would
// compile if the row types agree, but would describe the wrong set.
AS11UKDPPFrameworkFactory::AS11UKDPPFrameworkFactory() : SetFactory(as11UKDPPFrameworkKey, as11UKDPPFrameworkTable) {}

std::shared_ptr<AS11UKDPPFramework> AS11UKDPPFramework::create() {
    return std::shared_ptr<AS11UKDPPFramework>(new AS11UKDPPFramework);
}

// Passes the key alone, so items added to this framework later need both a table above and a
// second argument here.
DMSegmentationFrameworkFactory::DMSegmentationFrameworkFactory() : SetFactory(dmSegmentationFrameworkKey) {}

std::shared_ptr<DMSegmentationFramework> DMSegmentationFramework::create() {
    return std::shared_ptr<DMSegmentationFramework>(new DMSegmentationFramework);
}

AS11SegmentationFrameworkFactory::AS11SegmentationFrameworkFactory()
    : SetFactory(as11SegmentationFrameworkKey, as11SegmentationFrameworkTable) {}

std::shared_ptr<AS11SegmentationFramework> AS11SegmentationFramework::create() {
    return std::shared_ptr<AS11SegmentationFramework>(new AS11SegmentationFramework);
}

} // namespace vexa
