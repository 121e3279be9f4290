#pragma once

#include "mxf/container/sample_elements.h"
#include "support/recording_gc_handlers.h"
#include "vexa/mxf/access/random_reader.h"
#include "vexa/mxf/index/partition_list.h"

#include <iostream>

namespace vexa::test::gc {

/// How a `SampleClip` is laid out.
struct ClipLayout {
    std::size_t runIn = 0;
    bool constantSize = false;  ///< One segment in the header; else each partition indexes the one before it.
    bool completeIndex = false; ///< The footer repeats all segments.
    bool indexPartitions = false;
    bool secondStream = false; ///< A partition of body SID 2 follows each of body SID 1.
    bool systemItems = true;
    bool footerPointer = true;
    bool randomIndex = true;
    std::uint64_t hole = 0; ///< The length of a fill item behind the first body partition whose value is not stored.
};

/// A file put together by hand: a header, three body partitions of four edit units each, and a footer.
/// An edit unit is a system pack of 77 bytes filled to 128, a picture followed by 60 bytes of fill, and a sound
/// element.
struct SampleClip {
    static constexpr std::size_t unitsPerPartition = 4;
    static constexpr std::size_t unitCount = 12;
    static constexpr std::size_t metadataSize = 256;
    static constexpr std::size_t indexSize = 512;

    explicit SampleClip(const ClipLayout& clipLayout = {});

    /// The picture and the sound of each of these edit units.
    std::vector<RecordingGCHandler::Element> essence(std::size_t first, std::size_t count) const;
    std::vector<MXFRandomIndexEntry> entries() const;

    ClipLayout layout;
    Bytes bytes;
    std::size_t holeStart = 0;
    std::vector<MXFPartitionRecord> partitions;
    std::vector<std::uint64_t> unitPositions;
    std::vector<MXFIndexTableSegment> segments;
};

/// Header metadata of 54 bytes whose one set holds `marker`.
Bytes sampleMetadata(std::uint8_t marker);

/// The essence that `readEssence` delivers.
std::vector<RecordingGCHandler::Element> readElements(MXFRandomReader& reader, std::uint64_t first, std::int64_t count,
                                                      bool counted);

/// The KLV that `readMetadata` delivers.
Bytes readMetadataBytes(MXFRandomReader& reader, std::uint32_t partition);

/// A stream that acts as a file does: it has one position, which may lie beyond the end. The clip's hole reads as
/// zeros.
class ClipFile : private std::streambuf, public std::iostream {
public:
    explicit ClipFile(const SampleClip& clip);

    Bytes bytes;
    std::uint64_t brokenAt = ~std::uint64_t{0}; ///< Reading or writing this byte is a device error.
    std::uint64_t bytesRead = 0;

private:
    using Traits = std::char_traits<char>;

    std::uint8_t* current();
    Traits::int_type underflow() override;
    Traits::int_type uflow() override;
    Traits::int_type overflow(Traits::int_type byte) override;
    std::streampos seekoff(std::streamoff offset, seekdir direction, openmode) override;
    std::streampos seekpos(std::streampos position, openmode which) override;

    std::uint64_t holeStart_;
    std::uint64_t holeSize_;
    std::uint64_t position_ = 0;
    std::uint8_t zero_ = 0;
};

} // namespace vexa::test::gc
