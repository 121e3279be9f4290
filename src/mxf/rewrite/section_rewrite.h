#pragma once

#include "mxf/index/file_position.h"
#include "mxf/rewrite/padded_buffer.h"
#include "mxf/rewrite/rewritten_file.h"

#include <optional>

namespace vexa {

/// One of the two spaces that a partition reserves: for header metadata, or for index table segments.
struct Section {
    std::uint64_t PartitionPositions::*position;
    std::uint64_t MXFPartitionPack::*byteCount;
    KLVKey firstKey;
    std::string_view hasSpace;
    std::string_view isStart;
    std::string_view correctByteCount;
};

/// The partition whose section is to be replaced, by index, because the list may be fed again in between.
struct SectionChoice {
    std::optional<std::uint32_t> partition;
    bool direct = false;
};

/// The choice, once it is sure that the partition exists and has such a section.
SectionChoice chooseSection(const RewrittenFile& file, const Section& section, std::uint32_t partition, bool direct);

/// One replacement of a section: collects the new KLV and writes it when it has the reserved size.
class SectionRewrite {
public:
    SectionRewrite(RewrittenFile& file, const Section& section, const SectionChoice& choice);

    /// Takes the new content as one stream.
    KLVHandler& input() { return buffer_->input(); }

    /// Runs `endInput`, which must end that stream, and writes the section.
    template <typename EndInput>
    void finish(EndInput endInput) {
        checkInsidePartition();
        endInput();
        write();
    }

private:
    void checkStart();
    void checkInsidePartition();
    void write();

    RewrittenFile& file_;
    const Section& section_;
    std::uint64_t position_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t partitionEnd_ = 0;
    std::optional<PaddedBuffer> buffer_;
};

} // namespace vexa
