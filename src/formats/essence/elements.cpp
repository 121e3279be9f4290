/*
 * Works out which elements a content package holds and how much room each one takes. The essence
 * family selects a row, whose function describes the picture element; sound follows, and ancillary
 * data comes last. Constant elements carry their full size, with key, length and fill up to the
 * grid, whereas variable picture elements carry only their alignment. Sound sizes allow for edit
 * units whose sample count changes from one to the next.
 */
#include "vexa/formats/essence/elements.h"

#include "formats/picture/raw_profile.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/element_keys.h"
#include "vexa/formats/essence/sound.h"
#include "vexa/formats/picture/dv.h"
#include "vexa/formats/picture/raw.h"
#include "vexa/formats/picture/rvel.h"
#include "vexa/formats/picture/uncompressed.h"
#include "vexa/formats/picture/vc3.h"
#include "vexa/klv/ber_length.h"
#include "vexa/util/checked_math.h"

namespace vexa {
namespace {

// In BER, the low bits of the first byte count the length bytes that follow: 0x84 makes five bytes
// in all and 0x87 makes eight.
constexpr std::uint8_t berFiveByteForm = 0x84;
constexpr std::uint8_t berEightByteForm = 0x87;

/// A key and a four-byte length: what precedes most values.
constexpr std::uint64_t headerSize = 20;
/// A key and an eight-byte length.
constexpr std::uint64_t longHeaderSize = 24;

/// The room for the parameter sets and SEI messages that precede a coded AVC picture of 720 lines, and of any other
/// height (SMPTE RP 2027).
constexpr std::uint64_t avcHeaderRoom720 = 5632;
constexpr std::uint64_t avcHeaderRoom = 9728;

/// The grids on which raw frames lie.
constexpr std::uint32_t rawAlignment = 8192;
constexpr std::uint32_t rawHighFrameRateAlignment = 4096;

// Leaves room for a fill item even when the size already lies on a grid line; it then moves on to
// a later line.
std::uint64_t gridLineAfterFill(std::uint64_t size, std::uint32_t kagSize) {
    return util::roundUp(size + smallestFillSize, kagSize);
}

// The header is added before aligning, so that the whole element, and not just its value, ends on
// a grid line.
EssenceElement constantElement(const KLVKey& key, std::uint64_t valueSize, std::uint32_t kagSize) {
    return {key, alignToKAG(valueSize + headerSize, kagSize), berFourByteForm, true, true};
}

// Counts the longer header that goes with the eight-byte length. Using headerSize here would make
// the element four bytes short.
EssenceElement rawElement(const KLVKey& key, std::uint64_t valueSize, std::uint32_t alignment) {
    return {key, alignToKAG(valueSize + longHeaderSize, alignment), berEightByteForm, true, true};
}

/// What the picture element of a family is made from.
struct Picture {
    // The members are references and the object is built just for one call, so a picture function
    // must not keep it.
    const KLVKey& key;
    VEXAMasterMetadata& metadata;
    const ContentPackageLayout& layout;

    EssenceElement constant(std::uint64_t valueSize) const { return constantElement(key, valueSize, layout.kagSize); }

    // The second value is the grid here and not a size, because the size of each picture is known
    // only when it is written.
    EssenceElement variable(std::uint8_t lengthForm, bool notReordered) const {
        return {key, layout.kagSize, lengthForm, false, notReordered};
    }

    std::uint64_t bytesAtBitRate() const {
        return editUnitByteCountForBitRate(metadata.getEditRate(), metadata.getBitRate());
    }

    // A maximum GOP of 0 does not count as intra-only.
    bool isIntraOnly() const { return metadata.getMaxGOP() == 1; }
};

EssenceElement d10Picture(const Picture& picture) {
    const MXFRational rate = picture.metadata.getEditRate();
    // Guards the division by the numerator below.
    checkPositiveEditRate(rate);
    // Uses the exact rate, whereas bytesAtBitRate divides by a rounded one. For 50000000 bits per
    // second at 30000/1001 the product is 50050000000, which needs 64 bits; dividing by 30000 and
    // then by 8 gives 208541 bytes.
    return picture.constant(static_cast<std::uint64_t>(std::int64_t{picture.metadata.getBitRate()} * rate.denominator /
                                                       rate.numerator / 8));
}

EssenceElement dvPicture(const Picture& picture) {
    return picture.constant(dvFrameSize(picture.metadata.getEditRate()));
}

EssenceElement mpegPicture(const Picture& picture) {
    constexpr std::uint64_t longGOPAlignment = 2048;
    if (picture.metadata.isMPEG4StudioProfile())
        return picture.constant(picture.bytesAtBitRate());
    // Long GOP pictures vary in size and may be stored out of display order, hence both flags are
    // false. They use their own grid of 2048 in place of the one in the layout.
    return {picture.key, longGOPAlignment, berFourByteForm, false, false};
}

EssenceElement variableIntraPicture(const Picture& picture) {
    return picture.variable(berFiveByteForm, true);
}

EssenceElement ulvoRawPicture(const Picture& picture) {
    const std::uint16_t profile = picture.metadata.getProfileAndLevel();
    // The speed bits of the profile choose between the two raw grids; the KAG size of the layout
    // plays no part.
    const bool isHighFrameRate = (profile & rawProfile::speedMask) == rawProfile::highFrameRate;
    const std::uint32_t alignment = isHighFrameRate ? rawHighFrameRateAlignment : rawAlignment;
    return rawElement(picture.key, rawFrameSize(profile, picture.metadata.getDisplaySize().first), alignment);
}

EssenceElement avcPicture(const Picture& picture) {
    if (!picture.layout.isCBE)
        return picture.variable(berFourByteForm, picture.isIntraOnly());
    // A constant size per edit unit is supported only when every picture is coded on its own.
    util::check(picture.isIntraOnly(), "CBE AVC essence maxGOP == 1");
    const std::uint64_t headerRoom = picture.metadata.getDisplaySize().second == 720 ? avcHeaderRoom720 : avcHeaderRoom;
    // The header room comes on top of the share of the bit rate. With 1080 lines, 100000000 bits
    // per second and a rate of 25, this is 9728 + 500000 = 509728 bytes, before the element header
    // and alignment are added.
    return picture.constant(headerRoom + picture.bytesAtBitRate());
}

EssenceElement vc3Picture(const Picture& picture) {
    return picture.constant(vc3FrameSize(picture.metadata.getProfileAndLevel()));
}

EssenceElement uncompressedPicture(const Picture& picture) {
    VEXAMasterMetadata& metadata = picture.metadata;
    return picture.constant(uncompressedFrameSize(metadata.getDisplaySize(), metadata.getSubsampling(),
                                                  metadata.isProgressive(), metadata.getComponentDepth()));
}

EssenceElement rvelPicture(const Picture& picture) {
    constexpr std::uint32_t alignment = 512;
    return rawElement(picture.key,
                      rvelFrameSize(picture.metadata.getProfileAndLevel(), rvelStoredSizeOf(picture.metadata)),
                      alignment);
}

EssenceElement hevcPicture(const Picture& picture) {
    // The layout chooses the length form here, whereas AVC always uses the four-byte form.
    return picture.variable(picture.layout.berLengthForm(), picture.isIntraOnly());
}

// Ties a family to the function that describes its picture element and to what may accompany it.
struct FamilyElements {
    EssenceFamily family;
    EssenceElement (*picture)(const Picture&);
    bool hasANCElement;
    // When the denominator is zero, soundEssenceElements asks the metadata for the rate of each
    // track.
    MXFRational samplingRate; ///< Set where the family fixes it
};

constexpr FamilyElements familyElements[] = {
    {EssenceFamily::d10, d10Picture, false, {}},
    {EssenceFamily::dv, dvPicture, false, {48000, 1}},
    {EssenceFamily::mpeg, mpegPicture, true, {}},
    {EssenceFamily::gwProxy, variableIntraPicture, true, {}},
    {EssenceFamily::ulvoRaw, ulvoRawPicture, true, {}},
    {EssenceFamily::avc, avcPicture, true, {}},
    {EssenceFamily::vc3, vc3Picture, true, {}},
    {EssenceFamily::proRes, variableIntraPicture, true, {}},
    {EssenceFamily::uncompressed, uncompressedPicture, true, {}},
    {EssenceFamily::rvel, rvelPicture, true, {}},
    {EssenceFamily::hevc, hevcPicture, true, {}},
};

// Gives no elements for the other carriages. D-10 sound is among them, and contentPackageElements
// adds it itself.
std::vector<EssenceElement> trackElements(VEXAMasterMetadata& metadata, std::uint32_t kagSize,
                                          MXFRational samplingRate) {
    const SoundCarriage carriage = soundCarriage(metadata.getEssenceFormat());
    if (carriage == SoundCarriage::aes3)
        return aes3SoundEssenceElements(kagSize, metadata, samplingRate);
    if (isOneOf(carriage, SoundCarriage::wave, SoundCarriage::float32))
        return waveSoundEssenceElements(kagSize, metadata, samplingRate);
    return {};
}

EssenceElement ancElement(const ContentPackageLayout& layout, bool constantSize) {
    if (constantSize)
        return constantElement(elementKeys::ancData, layout.ancDataSize(), layout.kagSize);
    return {elementKeys::ancData, layout.ancDataSize(), berFourByteForm, false, true};
}

} // namespace

std::uint64_t alignToKAG(std::uint64_t size, std::uint32_t kagSize) {
    // The test for a zero grid must come first, because it keeps the remainder from dividing by
    // zero. A size already on the grid is kept; any other size goes to a grid line that leaves
    // room for a whole fill item, which may not be the nearest one.
    return kagSize == 0 || size % kagSize == 0 ? size : gridLineAfterFill(size, kagSize);
}

// Returns the elements in the order picture, sound, ancillary data. The picture must stay first,
// because the ancillary element looks at the front of the list.
std::vector<EssenceElement> contentPackageElements(VEXAMasterMetadata& metadata, const ContentPackageLayout& layout) {
    const VEXAEssenceFormat::Enum format = metadata.getEssenceFormat();
    const FamilyElements row = requireRow(familyElements, &FamilyElements::family, essenceFamily(format),
                                          "supported VEXA Driver Configuration essence format");
    std::vector elements{row.picture({pictureElementKeyForFormat(row.family), metadata, layout})};
    if (row.family == EssenceFamily::d10)
        elements.push_back(
            constantElement(elementKeys::d10Sound, d10SoundElementSize(metadata.getEditRate()), layout.kagSize));
    std::ranges::copy(trackElements(metadata, layout.kagSize, row.samplingRate), std::back_inserter(elements));
    // Ancillary data is given a constant size only if the picture has one, since a package with a
    // variable picture varies in size anyway.
    if (row.hasANCElement && metadata.hasANCData())
        elements.push_back(ancElement(layout, elements.front().constantSize != 0));
    return elements;
}

std::vector<EssenceElement> soundEssenceElements(const KLVKey& elementKey, std::uint32_t kagSize,
                                                 VEXAMasterMetadata& metadata, MXFRational samplingRate) {
    // Without listed tracks, each channel becomes a mono track of its own and the channel count
    // serves as the track count.
    const std::uint32_t listedTracks = metadata.getAudioTrackCount();
    const std::uint8_t count = checkedSoundTrackCount(listedTracks != 0 ? listedTracks : metadata.getChannelCount());
    std::vector<EssenceElement> elements;
    std::uint32_t firstChannel = 0;
    for (std::uint8_t track = 0; track < count; ++track) {
        // A listed track with a count of 0 is taken as mono, so that firstChannel still moves on.
        const std::uint32_t channels = listedTracks != 0 ? std::max(metadata.getAudioTrackChannelCount(track), 1U) : 1;
        // A rate fixed by the family wins. Otherwise the first channel of a track speaks for the
        // whole track: tracks of 2, 2 and 4 channels read the rates of channels 0, 2 and 4.
        const MXFRational rate =
            samplingRate.denominator != 0 ? samplingRate : metadata.getAudioSamplingRate(firstChannel);
        elements.push_back(soundEssenceElement(elementKey, kagSize, count, track, metadata.getEditRate(),
                                               metadata.getQuantizationBits(), rate,
                                               static_cast<std::uint16_t>(channels)));
        firstChannel += channels;
    }
    return elements;
}

std::vector<EssenceElement> aes3SoundEssenceElements(std::uint32_t kagSize, VEXAMasterMetadata& metadata,
                                                     MXFRational samplingRate) {
    return soundEssenceElements(elementKeys::aes3Sound, kagSize, metadata, samplingRate);
}

std::vector<EssenceElement> waveSoundEssenceElements(std::uint32_t kagSize, VEXAMasterMetadata& metadata,
                                                     MXFRational samplingRate) {
    return soundEssenceElements(elementKeys::waveSound, kagSize, metadata, samplingRate);
}

// Sizes the element for the longest edit unit, so that its place in the package stays the same
// while the sample count varies. At 48000 Hz and 30000/1001 there are 1601.6 samples per edit
// unit, so units hold 1601 or 1602.
EssenceElement soundEssenceElement(const KLVKey& elementKey, std::uint32_t kagSize, std::uint8_t count,
                                   std::uint8_t number, MXFRational editRate, std::uint32_t quantizationBits,
                                   MXFRational samplingRate, std::uint16_t channelCount) {
    const std::uint64_t blockAlign = soundBlockAlign(quantizationBits, channelCount);
    const std::uint64_t floor =
        blockAlign * static_cast<std::uint16_t>(soundSamplesPerEditUnitFloor(editRate, samplingRate));
    const std::uint64_t ceiling =
        blockAlign * static_cast<std::uint16_t>(soundSamplesPerEditUnitCeil(editRate, samplingRate));
    const auto [shorter, longer] = std::minmax(floor, ceiling);
    // Either length must fill the room exactly or leave enough of it for a fill item.
    const bool shorterFits = shorter == longer || longer - shorter >= smallestFillSize;
    // When the shorter length does not fit, fill is reserved after the longer one as well, so both
    // lengths are followed by a valid fill item.
    const std::uint64_t size =
        shorterFits ? alignToKAG(longer + headerSize, kagSize) : gridLineAfterFill(longer + headerSize, kagSize);
    return {elementKeyWithNumber(elementKey, count, number), size, berFourByteForm, true, true};
}

} // namespace vexa
