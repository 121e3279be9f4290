#pragma once

#include <cstdint>

namespace vexa {

/// How the pictures are coded: the low byte of an essence format.
enum class EssenceFamily : std::uint8_t {
    d10 = 1,          ///< MPEG-2 4:2:2 intra at 30, 40 or 50 Mb/s (SMPTE ST 386)
    dv = 2,           ///< DV at 25 Mb/s
    mpeg = 3,         ///< MPEG-2 long GOP, or the MPEG-4 studio profile (TrVo)
    gwProxy = 4,      ///< The MPEG-4 proxy format
    ulvoRaw = 5,      ///< Raw camera pictures
    avc = 6,          ///< ITU-T H.264
    vc3 = 7,          ///< SMPTE ST 2019
    proRes = 8,       ///< SMPTE RDD 36
    uncompressed = 9, ///< SMPTE ST 384
    rvel = 10,        ///< R-VEL raw pictures
    hevc = 11,        ///< ITU-T H.265
    notSet = 0xFF,
};

/// How the sound is carried: the high byte, or variant, of an essence format.
enum class SoundCarriage : std::uint8_t {
    d10 = 1,     ///< The AES3 element of the D-10 content package
    aes3 = 2,    ///< Frame-wrapped AES3 (SMPTE ST 382); also a file without sound
    aLaw = 3,    ///< Custom-wrapped A-law, in GW-Proxy only
    wave = 4,    ///< Frame-wrapped Broadcast Wave
    aac = 5,     ///< AAC
    float32 = 6, ///< 32-bit floating point in Broadcast Wave elements
    notSet = 0xFF,
};

/// The essence of a file as one code: a SoundCarriage in the high byte and an EssenceFamily in the low byte.
struct VEXAEssenceFormat {
    // clang-format off
    /// The values.
    enum Enum : std::uint32_t {
        d10 = 0x0101,
        gwProxy = 0x0304,
        dvAES3           = 0x0202, dvWave           = 0x0402, dvAAC           = 0x0502, dvFloat           = 0x0602,
        mpegAES3         = 0x0203, mpegWave         = 0x0403, mpegAAC         = 0x0503, mpegFloat         = 0x0603,
        ulvoRawAES3      = 0x0205, ulvoRawWave      = 0x0405, ulvoRawAAC      = 0x0505, ulvoRawFloat      = 0x0605,
        avcAES3          = 0x0206, avcWave          = 0x0406, avcAAC          = 0x0506, avcFloat          = 0x0606,
        vc3AES3          = 0x0207, vc3Wave          = 0x0407, vc3AAC          = 0x0507, vc3Float          = 0x0607,
        proResAES3       = 0x0208, proResWave       = 0x0408, proResAAC       = 0x0508, proResFloat       = 0x0608,
        uncompressedAES3 = 0x0209, uncompressedWave = 0x0409, uncompressedAAC = 0x0509, uncompressedFloat = 0x0609,
        rvelAES3         = 0x020A, rvelWave         = 0x040A, rvelAAC         = 0x050A, rvelFloat         = 0x060A,
        hevcAES3         = 0x020B, hevcWave         = 0x040B, hevcAAC         = 0x050B, hevcFloat         = 0x060B,
        notSet = 0xFFFF,
    };
    // clang-format on
};

/// The format of these pictures with this sound.
constexpr VEXAEssenceFormat::Enum makeEssenceFormat(EssenceFamily family, SoundCarriage sound) {
    return static_cast<VEXAEssenceFormat::Enum>(static_cast<unsigned>(sound) << 8 | static_cast<unsigned>(family));
}

/// The low byte of a format, which need not be a named family.
constexpr EssenceFamily essenceFamily(VEXAEssenceFormat::Enum format) {
    return static_cast<EssenceFamily>(format & 0xFF);
}

/// The high byte of a format, which need not be a named carriage.
constexpr SoundCarriage soundCarriage(VEXAEssenceFormat::Enum format) {
    return static_cast<SoundCarriage>(format >> 8 & 0xFF);
}

/// True for AES3 sound, and for no sound.
constexpr bool isEssenceFormatVariant2(VEXAEssenceFormat::Enum format) {
    return soundCarriage(format) == SoundCarriage::aes3;
}

/// True for Broadcast Wave sound.
constexpr bool isEssenceFormatVariant4(VEXAEssenceFormat::Enum format) {
    return soundCarriage(format) == SoundCarriage::wave;
}

/// True for AAC sound.
constexpr bool isEssenceFormatVariant5(VEXAEssenceFormat::Enum format) {
    return soundCarriage(format) == SoundCarriage::aac;
}

/// True for 32-bit floating-point sound.
constexpr bool isEssenceFormatVariant6(VEXAEssenceFormat::Enum format) {
    return soundCarriage(format) == SoundCarriage::float32;
}

/// True when files of this format can carry ANC data: all but D-10, DV and GW-Proxy.
constexpr bool allowsANCData(VEXAEssenceFormat::Enum format) {
    return format != VEXAEssenceFormat::d10 && format != VEXAEssenceFormat::gwProxy &&
           essenceFamily(format) != EssenceFamily::dv;
}

} // namespace vexa
