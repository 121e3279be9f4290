#pragma once

#include "mp4/reader/movie.h"
#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/byte_cursor.h"

#include <optional>

namespace vexa::mp4 {

/// Turns the samples of the realtime-metadata track into SDTI-CP system items, for one pass over some of them.
///
/// A sample is a header of tagged items (timecode, UMID), an area of KLV sets, and a trailing area that is not read.
/// Most damage is reported and costs only that sample; a value that makes no sense throws.
class RealtimeSampleReader {
public:
    /// `system` and `errors` may be null. All must outlive the reader.
    RealtimeSampleReader(std::istream& stream, VEXADefaultMetadata& metadata, MXFSDTICPSystemHandler* system,
                         ErrorHandler* errors, InputLocator& locator)
        : stream_(stream), metadata_(metadata), system_(system), errors_(errors), locator_(locator) {}

    /// Otherwise the first set whose length does not have four bytes is reported.
    void ignoreLengthForms() { lengthFormReported_ = true; }

    void startPass();
    void read(std::uint64_t editUnit, const Extent& sample);
    void endPass();

private:
    struct Header;

    ByteSpan fetch(Bytes& buffer, std::size_t size);
    bool readHeaderItems(std::uint64_t position, std::size_t size, Header& header);
    void takeItem(std::uint16_t tag, ByteSpan value, std::uint64_t tagPosition, Header& header);
    void deliverHeader(std::uint64_t editUnit, const Header& header);
    void readSets(std::uint64_t position, std::size_t size);
    std::optional<std::size_t> nextSet(Bytes& sets, std::istream& view, std::size_t set);
    bool require(bool holds, const char* fault) const;
    void locate(std::uint64_t position) { locator_.setStreampos(toPosition(position)); }

    std::istream& stream_;
    VEXADefaultMetadata& metadata_;
    MXFSDTICPSystemHandler* system_;
    ErrorHandler* errors_;
    InputLocator& locator_;
    bool lengthFormReported_ = false;
    Bytes headerBytes_;
    MXFSystemItems pictureItems_;
};

} // namespace vexa::mp4
