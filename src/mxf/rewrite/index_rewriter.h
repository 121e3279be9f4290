#pragma once

#include "mxf/rewrite/section_rewrite.h"
#include "vexa/mxf/index/index_coder.h"

#include <memory>

namespace vexa {

/// Replaces the index table segments of the chosen partition by each run that it receives.
class MXFIndexRewriter : public MXFIndexHandler {
public:
    explicit MXFIndexRewriter(RewrittenFile& file) : file_(file) {}

    void choose(std::uint32_t partition, bool direct);
    void setAlignment(std::uint32_t alignment) { alignment_ = alignment; }

    void startIndex() override;
    void endIndex() override;
    void indexTableSegment(const MXFIndexTableSegment& segment) override;

private:
    struct Run {
        Run(RewrittenFile& file, const Section& section, const SectionChoice& choice)
            : rewrite(file, section, choice) {}

        SectionRewrite rewrite;
        MXFIndexCoder coder{rewrite.input()};
    };

    RewrittenFile& file_;
    SectionChoice choice_;
    std::optional<std::uint32_t> alignment_; ///< Nothing leaves the coder's own.
    std::unique_ptr<Run> run_;               ///< Dropped by any failure, so that no part of a run is ever written.
};

} // namespace vexa
