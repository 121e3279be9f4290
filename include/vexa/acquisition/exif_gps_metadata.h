#pragma once

#include "vexa/acquisition/metadata_object.h"
#include "vexa/acquisition/ulvo_rational.h"
#include "vexa/acquisition/ulvo_triple.h"

#include <string>

namespace vexa {

/// The data of a GPS receiver for one frame, in the terms of the Exif GPS attributes. No value's range is tested.
class VEXA_API ExifGPSMetadata : public AcquisitionMetadataObject {
public:
    VEXA_SET(ExifGPSMetadata)

    /// A new object with a fresh instance UID and no property present.
    static std::shared_ptr<ExifGPSMetadata> create();

    /// How recent the receiver's data is.
    VEXA_OPTIONAL(std::uint16_t, FreshnessOfGPSData, freshnessOfGPSData)

    /// The version of the GPS attributes, one byte for each of its four numbers.
    VEXA_OPTIONAL(std::uint32_t, GPSVersionID, gpsVersionID)

    /// 'N' for north, 'S' for south.
    VEXA_OPTIONAL(std::uint8_t, GPSLatitudeRef, gpsLatitudeRef)

    /// The latitude in degrees, minutes and seconds.
    VEXA_OPTIONAL(UlvoTriple<UlvoRational<std::uint32_t>>, GPSLatitude, gpsLatitude)

    /// 'E' for east, 'W' for west.
    VEXA_OPTIONAL(std::uint8_t, GPSLongitudeRef, gpsLongitudeRef)

    /// The longitude in degrees, minutes and seconds.
    VEXA_OPTIONAL(UlvoTriple<UlvoRational<std::uint32_t>>, GPSLongitude, gpsLongitude)

    /// 0 above sea level, 1 below.
    VEXA_OPTIONAL(std::uint8_t, GPSAltitudeRef, gpsAltitudeRef)

    /// The distance from sea level in metres.
    VEXA_OPTIONAL(UlvoRational<std::uint32_t>, GPSAltitude, gpsAltitude)

    /// The time in UTC as hours, minutes and seconds.
    VEXA_OPTIONAL(UlvoTriple<UlvoRational<std::uint32_t>>, GPSTimeStamp, gpsTimeStamp)

    /// Free text on the satellites in use.
    VEXA_OPTIONAL(std::string, GPSSatellites, gpsSatellites)

    /// 'A' while measuring, 'V' when interrupted.
    VEXA_OPTIONAL(std::uint8_t, GPSStatus, gpsStatus)

    /// '2' or '3', for the dimensions measured.
    VEXA_OPTIONAL(std::uint8_t, GPSMeasureMode, gpsMeasureMode)

    /// The dilution of precision.
    VEXA_OPTIONAL(UlvoRational<std::uint32_t>, GPSDOP, gpsDOP)

    /// The unit of the speed: 'K' for km/h, 'M' for miles per hour, 'N' for knots.
    VEXA_OPTIONAL(std::uint8_t, GPSSpeedRef, gpsSpeedRef)

    /// The speed of the receiver.
    VEXA_OPTIONAL(UlvoRational<std::uint32_t>, GPSSpeed, gpsSpeed)

    /// 'T' when the track counts from true north, 'M' from magnetic north.
    VEXA_OPTIONAL(std::uint8_t, GPSTrackRef, gpsTrackRef)

    /// The direction of movement in degrees.
    VEXA_OPTIONAL(UlvoRational<std::uint32_t>, GPSTrack, gpsTrack)

    /// 'T' when the image direction counts from true north, 'M' from magnetic north.
    VEXA_OPTIONAL(std::uint8_t, GPSImageDirectionRef, gpsImageDirectionRef)

    /// The direction of view in degrees.
    VEXA_OPTIONAL(UlvoRational<std::uint32_t>, GPSImageDirection, gpsImageDirection)

    /// The geodetic datum, such as "WGS-84".
    VEXA_OPTIONAL(std::string, GPSMapDatum, gpsMapDatum)

    /// The date in UTC as "YYYY:MM:DD".
    VEXA_OPTIONAL(std::string, GPSDateStamp, gpsDateStamp)

    /// 1 when differential correction is applied, else 0.
    VEXA_OPTIONAL(std::uint16_t, GPSDifferential, gpsDifferential)

protected:
    ExifGPSMetadata() = default;
};

} // namespace vexa
