#pragma once

#include "klv/write_gathering.h"
#include "vexa/klv/writer.h"
#include "vexa/toolkit/writer.h"

namespace vexa {

/// The kit's own writers, which let the driver gather the small writes of a content package into one.
class GatheringWriter {
public:
    virtual ~GatheringWriter() = default;

    /// The writer that puts the merged stream into the file, or null while the stream goes elsewhere.
    virtual GenericKLVWriter* fileWriter() = 0;
};

/// Runs `step`, and has the small writes that it makes through the kit's own writer handed to the stream together, at
/// the latest when it returns or throws: on a file stream, a write of its own would cost each a system call. A write
/// that failed on the way fails the step in place of whatever came after it.
template <typename Step>
void writeGathered(VEXAWriter& writer, Step&& step) {
    auto* const gathering = dynamic_cast<GatheringWriter*>(&writer);
    GenericKLVWriter* const file = gathering ? gathering->fileWriter() : nullptr;
    if (!file)
        return step();
    KLVWriteGathering::start(*file);
    try {
        step();
    } catch (...) {
        KLVWriteGathering::finish(*file);
        throw;
    }
    KLVWriteGathering::finish(*file);
}

} // namespace vexa
