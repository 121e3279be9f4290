#pragma once

#include "support/bytes.h"
#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "support/recording_mxf_handlers.h"
#include "vexa/klv/filter.h"
#include "vexa/klv/writer.h"
#include "vexa/mxf/header/primed_set.h"
#include "vexa/mxf/reading/reader.h"
#include "vexa/mxf/writing/writer.h"

#include <sstream>

/// MXF in small: pieces to put files together from, one whole file, and a reading of either.
namespace vexa::test::sample {

using Lines = std::vector<std::string>;
using Streams = std::vector<Bytes>;

inline constexpr KLVKey headerKey = "06.0e.2b.34.02.05.01.01.0d.01.02.01.01.02.04.00"_ul;
inline constexpr KLVKey bodyKey = "06.0e.2b.34.02.05.01.01.0d.01.02.01.01.03.04.00"_ul;
inline constexpr KLVKey footerKey = "06.0e.2b.34.02.05.01.01.0d.01.02.01.01.04.04.00"_ul;
inline constexpr KLVKey prefaceKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.2f.00"_ul;
inline constexpr KLVKey pictureKey = "06.0e.2b.34.01.02.01.01.0d.01.03.01.15.01.05.00"_ul;
inline constexpr KLVKey universalSetKey = "06.0e.2b.34.02.01.01.01.0d.01.03.01.00.00.00.01"_ul;
inline constexpr KLVKey versionLabel = "06.0e.2b.34.01.01.01.02.03.01.02.01.05.00.00.00"_ul;

/// An element with a four-byte length.
Bytes element(const KLVKey& key, ByteSpan value);

/// A fill item of `size` bytes in all.
Bytes fill(std::size_t size);

/// A partition pack of 108 bytes.
Bytes partition(const KLVKey& key, std::uint64_t headerByteCount = 0, std::uint64_t indexByteCount = 0);

/// Writes a header with metadata, a body with one picture, a body with an index and another picture, a footer with
/// an index, and the random index pack.
void writeFile(MXFWriter& writer, std::uint32_t kagSize);

/// The bytes of `writeFile`.
Bytes file(std::uint32_t kagSize);

/// Reads plain KLV into `handler`.
void readKLV(ByteSpan bytes, KLVHandler& handler);

/// Writes the events of each stream back into bytes.
class StreamRecorder : public DullKLVFilter {
public:
    Streams streams;

    StreamRecorder() { setHandler(&writer_); }

    void endStream(bool stopped) override {
        DullKLVFilter::endStream(stopped);
        streams.push_back(bytesOf(output_.str()));
        output_.str({});
    }

private:
    std::ostringstream output_;
    GenericKLVWriter writer_{output_};
};

/// All that an `MXFReader` delivers.
struct Reading {
    RecordingStructureHandler structure;
    StreamRecorder metadata;
    StreamRecorder index;
    StreamRecorder essence;
    RecordingErrorHandler errors;

    /// Gives the reader the recorders.
    void attach(MXFReader& reader);
    void read(std::istream& input);
    void read(ByteSpan bytes);
};

} // namespace vexa::test::sample
