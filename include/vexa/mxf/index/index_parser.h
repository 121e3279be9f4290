#pragma once

#include "vexa/mxf/header/primed_set_parser.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// The fixed tags of an index table segment, which has no primer pack. The map lives as long as the library.
VEXA_API const MXFPrimerByTag& indexSegmentPrimer();

/// Decodes the set's properties into `segment`. A missing or malformed one is reported to `errorHandler`, which may be
/// null, and the others are decoded all the same.
VEXA_API void parseIndexTableSegment(const MXFPrimedSet& set, MXFIndexTableSegment& segment,
                                     ErrorHandler* errorHandler);

/// Warns of properties that contradict each other. Throws `util::assertion_failure` when an index entry disagrees with
/// `sliceCount` or `posTableCount`.
VEXA_API void checkIndexTableSegment(const MXFIndexTableSegment& segment, ErrorHandler* errorHandler);

/// Reads the index bytes of a partition, given as one KLV stream, into a run of segments. Damaged segments are
/// reported and still delivered.
class VEXA_API MXFIndexParser : public MXFPrimedSetParser {
public:
    /// `handler` must outlive the parser.
    explicit MXFIndexParser(MXFIndexHandler& handler) : handler_(handler) {}

    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;

    /// Whether a set with this key is read as a segment.
    virtual bool isIndexTableSegmentKey(const KLVKey& key) const;

protected:
    const MXFPrimerByTag& primer() override;
    bool wantsPrimedSet(const KLVKey& key) override;
    void primedSet(const MXFPrimedSet& set) override;
    void tagMissing(std::uint16_t tag) override;

private:
    MXFIndexHandler& handler_;
    MXFIndexTableSegment segment_; ///< The latest segment, whose entries the next one is decoded over.
};

} // namespace vexa
