/*
 * Replaces a partition's index table segments with one run of new ones. choose names the
 * partition, startIndex opens a buffer and a coder on it, and endIndex pads and writes the result.
 */
#include "mxf/rewrite/index_rewriter.h"

#include "vexa/util/check.h"

#include <utility>

namespace vexa {
namespace {

constexpr Section indexSection{&PartitionPositions::index, &MXFPartitionPack::indexByteCount,
                               indexTableSegmentKey,       "has space for index",
                               "is start of index",        "correct indexByteCount"};

} // namespace

void MXFIndexRewriter::choose(std::uint32_t partition, bool direct) {
    choice_ = chooseSection(file_, indexSection, partition, direct);
    run_.reset();
}

void MXFIndexRewriter::startIndex() {
    // The exchange drops an unfinished run even when the check fails, so the next start succeeds.
    util::check(!std::exchange(run_, nullptr), "index coder state is before start");
    auto run = std::make_unique<Run>(file_, indexSection, choice_);
    if (alignment_)
        run->coder.setAlignment(*alignment_);
    run->coder.startIndex();
    run_ = std::move(run);
}

void MXFIndexRewriter::indexTableSegment(const MXFIndexTableSegment& segment) {
    // Owned locally while coding, and put back only on success.
    auto run = std::move(run_);
    util::present(run, "index coder state is before index table segment").coder.indexTableSegment(segment);
    run_ = std::move(run);
}

void MXFIndexRewriter::endIndex() {
    const auto run = std::move(run_);
    // The coder ends its stream inside finish, between the check of the section's extent and the
    // write.
    util::present(run, "in filled item").rewrite.finish([&] { run->coder.endIndex(); });
}

} // namespace vexa
