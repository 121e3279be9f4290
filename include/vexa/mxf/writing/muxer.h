#pragma once

#include "vexa/klv/filler.h"
#include "vexa/klv/monitor.h"
#include "vexa/klv/stream_filter.h"
#include "vexa/mxf/structure/structure_coder.h"
#include "vexa/util/export.h"

namespace vexa {

/// Merges structure, header metadata, index table segments and essence into one KLV stream.
///
/// The structure input starts and ends that stream. After each partition pack, the header metadata and the index each
/// arrive as one stream on their input and are padded to the byte counts that the pack announced; a section that does
/// not fit throws `util::assertion_failure`. Essence is passed on as it comes.
class VEXA_API MXFMuxer {
public:
    /// `output` is not owned.
    explicit MXFMuxer(KLVHandler* output = nullptr);
    MXFMuxer(const MXFMuxer&) = delete;
    MXFMuxer& operator=(const MXFMuxer&) = delete;
    virtual ~MXFMuxer() = default;

    /// Sends the merged stream to `output` from the next event on; positions keep counting.
    virtual void setHandler(KLVHandler* output);

    /// The current output. Throws `util::assertion_failure` when there is none.
    virtual KLVHandler& getHandler();

    /// \name The four inputs, which live as long as the muxer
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

private:
    KLVMonitor monitor_;
    KLVStreamFilter streamFilter_{&monitor_};
    KLVStreamPadder headerMetadataPadder_{&streamFilter_};
    KLVStreamPadder indexPadder_{&streamFilter_};
    MXFStructureCoder structureCoder_{monitor_, headerMetadataPadder_, indexPadder_};
};

} // namespace vexa
