#pragma once

#include "vexa/klv/writer.h"
#include "vexa/mxf/writing/muxer.h"
#include "vexa/util/export.h"

#include <iosfwd>

namespace vexa {

/// Writes an MXF file to a stream, strictly front to back: an `MXFMuxer` in front of a `GenericKLVWriter`.
class VEXA_API MXFWriter {
public:
    /// `output` must outlive the writer, which never flushes it.
    explicit MXFWriter(std::ostream& output);
    virtual ~MXFWriter() = default;

    /// \name The four inputs of the muxer
    /// \{
    /// Takes partition packs and the random index pack.
    virtual MXFStructureHandler& getStructureHandler();
    /// Takes the header metadata of each partition as one stream.
    virtual KLVHandler& getMetadataHandler();
    /// Takes the index table segments of each partition as one stream.
    virtual KLVHandler& getIndexHandler();
    /// Takes essence elements.
    virtual KLVHandler& getEssenceHandler();
    /// \}

    /// Sends the merged stream to `handler`, which is not owned, instead of the file.
    virtual void setHandler(KLVHandler* handler);

    /// Sends the merged stream to the file again.
    virtual void resetHandler();

    /// Where the merged stream goes at present.
    virtual KLVHandler& getHandler();

private:
    GenericKLVWriter writer_;
    MXFMuxer muxer_{&writer_};
};

} // namespace vexa
