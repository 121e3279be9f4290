/*
 * Creates the standard writer over an output stream, and decides from a partition pack which key
 * version the writer's fill items take.
 */
#include "vexa/toolkit/writer.h"

#include "toolkit/writing/writer_stages.h"
#include "vexa/formats/essence/containers.h"

#include <algorithm>

namespace vexa {
namespace {

// A pack older than version 1.3 still qualifies when it has a body SID and lists MPEG video among
// its essence containers.
bool usesFillKeyVersion2(const MXFPartitionPack& header) {
    return isVersion13OrLater(header) ||
           (header.bodySID != 0 && std::ranges::count(header.essenceContainers, essenceContainers::mpegVideo) != 0);
}

using VEXAWriterImpl = WithWriterStages<VEXAWriter>;

} // namespace

// Members initialise in declaration order, so the pointer has been checked by `present` before
// `*stream` is used for `fillKeys`.
WriterStages::WriterStages(std::shared_ptr<std::ostream> output)
    : stream(std::move(output)), file(util::present(stream, "has stream")),
      fillKeys(file.getStructureHandler(), *stream, usesFillKeyVersion2) {}

std::shared_ptr<VEXAWriter> createVEXAWriter(std::shared_ptr<std::ostream> stream) {
    return std::make_shared<VEXAWriterImpl>(std::move(stream));
}

} // namespace vexa
