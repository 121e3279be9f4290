#pragma once

#include "mp4/box/interface/types.h"

namespace vexa {

/// How a sample entry was read. It follows the track's handler type and the entry's children, not the entry's code.
enum class qz9_sample_entry_kind : std::uint32_t {
    other = 0,
    visual = 1,
    avc = 2,
    audio = 3,
    odsm = 4,
    bkdt = 5,
    meta = 6,
    pkdt = 7,
    grap = 8,
    extendedGrap = 9,
    subtitle = 10,
    hevc = 11,
    timecode = 12
};

/// What all sample entries have.
struct qz9_play_sample_entry_info {
    qz9_sample_entry_kind kind;
    std::uint32_t format;
    std::uint32_t dataReferenceIndex;
};

/// A sample entry of a video track.
struct qz9_play_visual_sample_entry_info : qz9_play_sample_entry_info {
    std::uint16_t width;
    std::uint16_t height;
    qz9_fixed16 horizontalResolution;
    qz9_fixed16 verticalResolution;
    std::uint16_t frameCount;
    std::array<std::uint8_t, 32> compressorName; ///< As stored, with its length byte.
    std::uint16_t depth;
};

/// A sample entry of a sound track.
struct qz9_play_audio_sample_entry_info : qz9_play_sample_entry_info {
    std::uint16_t entryVersion;
    std::uint16_t channelCount;
    std::uint16_t sampleSize;
    qz9_fixed16 sampleRate;
    std::uint32_t hasSrat;
};

/// A sample entry of a timecode track.
struct qz9_play_tmcd_sample_entry_info : qz9_play_sample_entry_info {
    std::uint32_t flags;
    std::uint32_t timescale;
    std::uint32_t frameDuration;
    std::uint8_t numberOfFrames;
};

/// A sample entry of a private GRAP track. The fields are named for their offsets in the entry.
struct qz9_play_grap_sample_entry_info : qz9_play_sample_entry_info {
    std::uint16_t at8;
    std::uint16_t at12;
    std::uint16_t at14;
    qz9_word_pair at16;
    qz9_word_pair at20;
    std::uint16_t at24;
    std::uint16_t at26;
    std::uint8_t at28;
};

/// The private 3STP box of a GRAP entry.
struct qz9_play_grap_extension_info {
    std::uint8_t type;
    std::uint8_t value;
    std::array<std::uint16_t, 3> parameters; ///< 0 unless the type is 1 or 2.
};

/// A sample entry of an XML subtitle track.
struct qz9_play_subt_sample_entry_info : qz9_play_sample_entry_info {
    std::uint32_t namespaceLength;
    std::uint32_t schemaLocationLength;
    std::uint32_t mimeTypesLength;
    std::uint32_t hasBtrt;
};

/// Room for a text; with size 0 the text is not asked for.
struct qz9_text_buffer {
    std::uint32_t size;
    void* buffer;
};

/// Room for the texts of a subtitle entry.
struct qz9_play_subt_strings {
    qz9_text_buffer xmlNamespace;
    qz9_text_buffer schemaLocation;
    qz9_text_buffer mimeTypes;
};

/// The bit rate box.
struct qz9_play_btrt_info {
    std::uint32_t bufferSizeDb;
    std::uint32_t maxBitRate;
    std::uint32_t averageBitRate;
};

/// The AC-3 specific box (ETSI TS 102 366, annex F).
struct qz9_play_dac3_info {
    std::uint8_t fscod;
    std::uint8_t bsid;
    std::uint8_t bsmod;
    std::uint8_t acmod;
    std::uint8_t lfeon;
    std::uint8_t bitRateCode;
};

/// The E-AC-3 specific box with its first independent substream (ETSI TS 102 366, annex F).
struct qz9_play_dec3_info {
    std::uint16_t dataRate;
    std::uint8_t independentSubstreamsMinusOne;
    std::uint8_t fscod;
    std::uint8_t bsid;
    std::uint8_t bsmod; ///< With the reserved bit and asvc above it.
    std::uint8_t acmod;
    std::uint8_t lfeon;
    std::uint8_t dependentSubstreams;
    std::uint16_t channelLocation;
};

/// The "ddts" box (ETSI TS 102 114, annex E).
struct qz9_play_ddts_info {
    std::uint32_t samplingFrequency;
    std::uint32_t maxBitRate;
    std::uint32_t averageBitRate;
    std::uint8_t pcmSampleDepth;
    std::uint8_t frameDuration;
    std::uint8_t streamConstruction;
    std::uint8_t coreLfePresent;
    std::uint8_t coreLayout;
    std::uint16_t coreSize;
    std::uint8_t stereoDownmix;
    std::uint8_t representationType;
    std::uint16_t channelLayout;
};

/// The "fcfg" box: a word, two nibbles and two bits.
struct qz9_play_fcfg_info {
    std::uint32_t word;
    std::uint8_t highNibble;
    std::uint8_t lowNibble;
    std::uint8_t topBits;
};

/// An AVC decoder configuration (ISO/IEC 14496-15).
struct qz9_play_avcc_info {
    std::uint8_t configurationVersion;
    std::uint8_t profileIndication;
    std::uint8_t profileCompatibility;
    std::uint8_t levelIndication;
    std::uint8_t lengthSizeMinusOne;
    std::uint32_t spsCount;
    std::uint32_t ppsCount;
    std::uint32_t hasExtension; ///< 1 when the fields below were read.
    std::uint8_t chromaFormat;
    std::uint8_t bitDepthLumaMinus8;
    std::uint8_t bitDepthChromaMinus8;
    std::uint32_t spsExtensionCount;
};

/// An HEVC decoder configuration (ISO/IEC 14496-15).
struct qz9_play_hvcc_info {
    std::uint8_t configurationVersion;
    std::uint8_t profileSpace;
    std::uint8_t tierFlag;
    std::uint8_t profileIdc;
    std::uint32_t profileCompatibilityFlags;
    std::uint64_t constraintIndicatorFlags;
    std::uint8_t levelIdc;
    std::uint16_t minSpatialSegmentationIdc;
    std::uint8_t parallelismType;
    std::uint8_t chromaFormat;
    std::uint8_t bitDepthLumaMinus8;
    std::uint8_t bitDepthChromaMinus8;
    std::uint16_t averageFrameRate;
    std::uint8_t constantFrameRate;
    std::uint8_t temporalLayerCount;
    std::uint8_t temporalIdNested;
    std::uint8_t lengthSizeMinusOne;
    std::uint32_t arrayCount;
};

/// An array of NAL units in an HEVC decoder configuration.
struct qz9_play_hvcc_array_info {
    std::uint8_t completeness;
    std::uint8_t nalUnitType;
    std::uint32_t nalUnitCount;
};

/// A DecoderConfigDescriptor (ISO/IEC 14496-1).
struct qz9_play_decoder_config_info {
    std::uint8_t objectTypeIndication;
    std::uint8_t streamType;
    std::uint8_t upStream;
    std::uint32_t bufferSizeDb;
    std::uint32_t maxBitRate;
    std::uint32_t averageBitRate;
    std::uint32_t specificInfoLength;
};

/// The scheme type box.
struct qz9_play_schm_info {
    std::uint32_t schemeType;
    std::uint32_t schemeVersion;
    std::uint32_t uriLength;
};

/// The track encryption box (ISO/IEC 23001-7).
struct qz9_play_tenc_info {
    std::uint32_t protection; ///< The three bytes before the IV size.
    std::uint8_t perSampleIvSize;
    qz9_uuid keyId;
};

} // namespace vexa
