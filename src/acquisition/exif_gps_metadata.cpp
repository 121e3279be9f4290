/*
 * Lists the properties of one kind of metadata set and ties each to a local tag and a 16-byte
 * label. The factory hands this table and the set's key to AcquisitionSetFactory, so a property is
 * added as a row rather than as code of its own. The tags, 0xE021, then 0x8500 to 0x8512, 0x851D
 * and 0x851E, also form one rule in user_item_order.cpp. The two sequences agree row for row, and
 * a change to one does not carry over to the other.
 */
#include "vexa/acquisition/exif_gps_metadata.h"

#include "vexa/acquisition/set_factories.h"
#include "vexa/acquisition/value_coders.h"

namespace vexa {
namespace {

using Set = ExifGPSMetadata;

// The items are written in this order.
constexpr std::array exifGPSTable{
    row<Set::FreshnessOfGPSDataProperty>(0xE021, "06.0e.2b.34.01.01.01.0e.07.02.07.02.01.01.00.00"_ul),
    row<Set::GPSVersionIDProperty>(0x8500, "06.0e.2b.34.01.01.01.0e.07.01.01.06.00.00.00.00"_ul),
    row<Set::GPSLatitudeRefProperty>(0x8501, "06.0e.2b.34.01.01.01.0e.07.01.02.01.02.05.03.00"_ul),
    row<Set::GPSLatitudeProperty>(0x8502, "06.0e.2b.34.01.01.01.0e.07.01.02.01.02.04.03.00"_ul),
    row<Set::GPSLongitudeRefProperty>(0x8503, "06.0e.2b.34.01.01.01.0e.07.01.02.01.02.07.03.00"_ul),
    row<Set::GPSLongitudeProperty>(0x8504, "06.0e.2b.34.01.01.01.0e.07.01.02.01.02.06.03.00"_ul),
    row<Set::GPSAltitudeRefProperty>(0x8505, "06.0e.2b.34.01.01.01.0e.07.01.02.01.02.03.03.00"_ul),
    row<Set::GPSAltitudeProperty>(0x8506, "06.0e.2b.34.01.01.01.0e.07.01.02.01.02.02.03.00"_ul),
    row<Set::GPSTimeStampProperty>(0x8507, "06.0e.2b.34.01.01.01.0e.07.02.01.04.01.01.02.00"_ul),
    row<Set::GPSSatellitesProperty>(0x8508, "06.0e.2b.34.01.01.01.0e.07.01.02.01.04.01.01.00"_ul),
    row<Set::GPSStatusProperty>(0x8509, "06.0e.2b.34.01.01.01.0e.07.01.02.01.04.02.01.00"_ul),
    row<Set::GPSMeasureModeProperty>(0x850A, "06.0e.2b.34.01.01.01.0e.07.01.02.01.04.03.01.00"_ul),
    row<Set::GPSDOPProperty>(0x850B, "06.0e.2b.34.01.01.01.0e.07.01.02.01.04.04.01.00"_ul),
    row<Set::GPSSpeedRefProperty>(0x850C, "06.0e.2b.34.01.01.01.0e.07.01.03.01.01.01.02.00"_ul),
    row<Set::GPSSpeedProperty>(0x850D, "06.0e.2b.34.01.01.01.0e.07.01.03.01.01.01.01.00"_ul),
    row<Set::GPSTrackRefProperty>(0x850E, "06.0e.2b.34.01.01.01.0e.07.01.03.01.01.02.02.00"_ul),
    row<Set::GPSTrackProperty>(0x850F, "06.0e.2b.34.01.01.01.0e.07.01.03.01.01.02.01.00"_ul),
    row<Set::GPSImageDirectionRefProperty>(0x8510, "06.0e.2b.34.01.01.01.0e.07.01.10.01.06.02.00.00"_ul),
    row<Set::GPSImageDirectionProperty>(0x8511, "06.0e.2b.34.01.01.01.0e.07.01.10.01.06.01.00.00"_ul),
    row<Set::GPSMapDatumProperty>(0x8512, "06.0e.2b.34.01.01.01.0e.07.01.01.05.00.00.00.00"_ul),
    row<Set::GPSDateStampProperty>(0x851D, "06.0e.2b.34.01.01.01.0e.07.02.01.04.01.01.01.00"_ul),
    row<Set::GPSDifferentialProperty>(0x851E, "06.0e.2b.34.01.01.01.0e.07.01.02.01.04.05.01.00"_ul),
};

} // namespace

std::shared_ptr<ExifGPSMetadata> ExifGPSMetadata::create() {
    // A plain new inside a member also reaches a constructor that is not public, which
    // std::make_shared could not call. The coder calls shared_from_this() on the objects it is
    // given, so a shared_ptr has to own them by then.
    return std::shared_ptr<ExifGPSMetadata>(new ExifGPSMetadata);
}

ExifGPSMetadataFactory::ExifGPSMetadataFactory() : AcquisitionSetFactory(exifGPSSetKey, exifGPSTable) {}

} // namespace vexa
