/*
 * Splits one sample into its tagged header items and its area of KLV sets, and passes both on to
 * the system item handler. A read checks the announced sizes, gathers timecode and UMID in a
 * Header, delivers them, and then walks the sets, mending lengths in its own buffer before that
 * goes out as picture metadata. A pass is startPass, then the read calls, then endPass. The
 * locator is moved along meanwhile, so that reports can name a place in the file.
 */
#include "mp4/reader/realtime_sample.h"

#include "mp4/reader/ltc.h"
#include "mp4/reader/messages.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/coding.h"
#include "vexa/klv/smpte_key.h"
#include "vexa/toolkit/package_metadata.h"
#include "vexa/util/value_coder.h"
#include "vexa/util/vector_stream.h"

#include <stdexcept>

namespace vexa::mp4 {
namespace {

constexpr std::size_t fieldSize = sizeof(std::uint16_t);
constexpr std::size_t fixedHeaderSize = 4 * fieldSize;
constexpr std::size_t itemHeadSize = 2 * fieldSize;
constexpr std::uint16_t ltcTag = 0xF001;
constexpr std::uint16_t umidTag = 0xF002;
constexpr std::uint32_t klvMetadataTag = 0x88;

constexpr const char* noKey = "realtime metadata sets don't start with a KLVKey";

bool startsWithKey(ByteSpan bytes) {
    return bytes.size() >= klvKeySize && isSMPTEKey(internalize<KLVKey>(bytes.first(klvKeySize)));
}

/// Whether a value of `length` bytes at `start` ends the area or is followed by a key.
bool endsAtBoundary(ByteSpan sets, std::size_t start, std::uint64_t length) {
    const std::size_t room = sets.size() - start;
    // With 100 bytes and a value at 20, a length of 80 ends the area, while a length of 30 needs a
    // key at 50.
    return length == room || (length < room && startsWithKey(sets.subspan(start + length)));
}

MXFSDTICPSystemMetadata systemMetadata(VEXADefaultMetadata& clip, std::uint64_t editUnit) {
    using System = MXFSDTICPSystemMetadata;
    System system;
    system.systemMetadataBitmap = System::labelBit | System::pictureItemBit | System::soundItemBit;
    system.contentPackageRate = contentPackageRateCode(clip.editRate);
    // Keeps the low 16 bits, so the count starts again at 0 with edit unit 65536.
    system.continuityCount = static_cast<std::uint16_t>(editUnit);
    system.essenceContainer = contentPackageEssenceContainerLabel(
        clip.essenceFormat, clip.bitRate, clip.editRate, clip.channelCount != 0, clip.ancData, clip.displaySize,
        clip.progressive, clip.subsampling, clip.profileAndLevel);
    return system;
}

} // namespace

// Holds the items until the whole header has been walked, so a damaged header delivers nothing.
// The positions are those of the values, behind tag and length.
struct RealtimeSampleReader::Header {
    std::optional<SMPTE12MTimecode> timecode;
    std::uint64_t timecodePosition = 0;
    std::optional<UMID> umid;
    std::uint64_t umidPosition = 0;
};

void RealtimeSampleReader::startPass() {
    // Until the first sample is read there is no position to report.
    locator_.setStreampos(noPosition);
    if (errors_) {
        errors_->setLocator(locator_);
        errors_->startStream();
    }
}

void RealtimeSampleReader::endPass() {
    if (errors_)
        errors_->endStream();
}

void RealtimeSampleReader::read(std::uint64_t editUnit, const Extent& sample) {
    if (!system_ && !errors_)
        return;
    // An earlier read that met the end of the stream leaves its state set, and the seek and reads
    // below would then fail.
    setStreamState(stream_, std::ios_base::goodbit);
    seekInput(stream_, toPosition(sample.offset));
    ByteCursor fields(fetch(headerBytes_, fixedHeaderSize));
    const std::size_t headerSize = fields.get<std::uint16_t>();
    fields.get<std::uint16_t>();
    const std::size_t setsSize = fields.get<std::uint16_t>();
    // Three fields have been taken, so the size errors below are reported at offset 6, where the
    // trailer size stands.
    locate(sample.offset + fields.position());
    const std::size_t trailerSize = fields.get<std::uint16_t>();

    Header header;
    // The parts must fill the sample exactly: 32 + 400 + 0 fits a sample of 432 bytes. The order
    // of the tests matters, because a header size below 8 would make the subtraction for
    // readHeaderItems wrap around.
    if (!require(headerSize + setsSize + trailerSize == sample.size, "invalid realtime metadata sample data size") ||
        !require(headerSize >= fixedHeaderSize, "invalid header size") ||
        !readHeaderItems(sample.offset + fixedHeaderSize, headerSize - fixedHeaderSize, header))
        return;
    if (system_)
        deliverHeader(editUnit, header);
    if (setsSize != 0)
        readSets(sample.offset + headerSize, setsSize);
}

/// The next `size` bytes of the stream, or as many as there are.
ByteSpan RealtimeSampleReader::fetch(Bytes& buffer, std::size_t size) {
    // The result points into the buffer and is valid until that is filled again. Since
    // headerBytes_ serves both the fixed fields and the items, the fields must be taken out before
    // the items are fetched.
    buffer.resize(size);
    stream_.read(util::asChars(buffer.data()), std::ssize(buffer));
    return ByteSpan(buffer).first(static_cast<std::size_t>(stream_.gcount()));
}

// Expects the stream to stand just behind the fixed fields. Here size is what the header
// announces, while the cursor holds what could be read; a length is checked against both, to tell
// a wrong length from a short file.
bool RealtimeSampleReader::readHeaderItems(std::uint64_t position, std::size_t size, Header& header) {
    for (ByteCursor items(fetch(headerBytes_, size)); items.position() < size;) {
        const std::uint64_t tagPosition = position + items.position();
        if (!require(size - items.position() >= itemHeadSize, "invalid header size"))
            return false;
        const auto tag = items.get<std::uint16_t>();
        const auto length = items.get<std::uint16_t>();
        locate(tagPosition + fieldSize);
        if (!require(length <= size - items.position(), "invalid length"))
            return false;
        locate(tagPosition + itemHeadSize);
        if (!require(length <= items.remaining(), "unsuccessful LTC or UMID read"))
            return false;
        takeItem(tag, items.read(length), tagPosition, header);
    }
    return true;
}

void RealtimeSampleReader::takeItem(std::uint16_t tag, ByteSpan value, std::uint64_t tagPosition, Header& header) {
    if (tag == umidTag) {
        // If a tag occurs twice, the later value and its position replace the earlier ones.
        header.umid = internalize<UMID>(value);
        header.umidPosition = tagPosition + itemHeadSize;
    } else if (tag != ltcTag) {
        locate(tagPosition);
        if (errors_)
            errors_->warning(unsupportedRealtimeTag, "unsupported realtime tag");
    } else if (require(value.size() >= ltcSize, "invalid timecode value")) {
        // A longer value is accepted and its further bytes are ignored. A shorter one is reported
        // and leaves the timecode unset, but the walk goes on with the next item.
        header.timecode = timecodeFromLTC(value.first<ltcSize>());
        header.timecodePosition = tagPosition + itemHeadSize;
    }
}

// Needs a system handler, which the caller checks. The system metadata goes out before the package
// metadata.
void RealtimeSampleReader::deliverHeader(std::uint64_t editUnit, const Header& header) {
    MXFSDTICPSystemMetadata system = systemMetadata(metadata_, editUnit);
    if (header.timecode) {
        system.systemMetadataBitmap |= MXFSDTICPSystemMetadata::userStampBit;
        // The first byte of the stamp states its type, so the timecode bytes start at index 1.
        system.userStamp[0] = SMPTE326MDateTime::timecodeType;
        std::ranges::copy(header.timecode->bytes, &system.userStamp[1]);
        locate(header.timecodePosition);
    }
    system_->systemMetadata(system);
    if (header.umid) {
        locate(header.umidPosition);
        system_->packageMetadata(createVEXAPackageMetadata(*header.umid, {}));
    }
}

void RealtimeSampleReader::readSets(std::uint64_t position, std::size_t size) {
    // An element that is already there is left alone by resize, so its byte buffer is reused from
    // sample to sample.
    pictureItems_.resize(1, {klvMetadataTag, {}});
    Bytes& sets = pictureItems_.front().second;
    locate(position);
    if (!require(fetch(sets, size).size() == size, "read Sets Area failed"))
        return;
    if (!startsWithKey(sets)) {
        if (errors_)
            errors_->fatalError(invalidRealtimeSample, noKey);
        throw std::runtime_error(noKey);
    }

    util::vector_istream view(sets);
    // Follows the chain from set to set, even without a system handler, since the walk also finds
    // faults to report. It is complete when a set ends exactly at the end of the area; only then
    // is the area delivered, as a single item.
    std::optional<std::size_t> set = 0;
    while (set && *set < size)
        set = nextSet(sets, view, *set);
    if (require(set.has_value(), noKey) && system_)
        system_->pictureMetadata(pictureItems_);
}

/// Where the set at `set` ends; nothing when no key stands there. Some recorders write a four-byte length with 0 in
/// place of its first byte 0x83, which is put right.
std::optional<std::size_t> RealtimeSampleReader::nextSet(Bytes& sets, std::istream& view, std::size_t set) {
    const std::size_t lengthField = set + klvKeySize;
    const BERLength ber = readBERLength(view.seekg(toPosition(lengthField)));
    // The flag makes this a single report for the reader's lifetime, and ignoreLengthForms sets it
    // in advance to suppress even that.
    if (!lengthFormReported_)
        lengthFormReported_ = !require(ber.form == berFourByteForm, "invalid realtime metadata set length form");
    if (const std::size_t value = lengthField + berLengthFieldSize(ber.form); endsAtBoundary(sets, value, ber.length))
        return value + ber.length;
    if (ber.form != berShortForm)
        return std::nullopt;

    // A length written as 00 00 01 2C reads as short form with length 0. Taken as one number it is
    // 300, and if a key or the end follows there, the first byte becomes 83. Another first byte
    // cannot fit, as it would mean at least 16777216 bytes and the area size comes from a 16-bit
    // field.
    const auto plainLength = ByteCursor(ByteSpan(sets).subspan(lengthField)).get<std::uint32_t>();
    const std::size_t value = lengthField + sizeof plainLength;
    if (!endsAtBoundary(sets, value, plainLength))
        return std::nullopt;
    sets[lengthField] = berFourByteForm;
    return value + plainLength;
}

/// Reports `fault` unless the condition `holds`, and answers the condition.
bool RealtimeSampleReader::require(bool holds, const char* fault) const {
    // Without an error handler the fault goes unreported, but the caller still gets the answer and
    // stops in the same way.
    if (!holds && errors_)
        errors_->error(invalidRealtimeSample, fault);
    return holds;
}

} // namespace vexa::mp4
