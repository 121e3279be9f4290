#pragma once

#include "vexa/klv/element_events.h"
#include "vexa/klv/filter.h"
#include "vexa/util/export.h"

#include <ios>

namespace vexa {

/// Passes elements on until a partition pack begins or an end position is reached, and then raises the reader's stop
/// flag. It needs a locator and accurate lengths, or throws `util::assertion_failure`.
class VEXA_API MXFPartitionFilter : public KLVElementEvents<DullKLVFilter> {
public:
    /// `end` is -1 for none. `next` is not owned, and `stop` must outlive the filter.
    MXFPartitionFilter(KLVHandler* next, const std::streampos& end, bool& stop);
    /// As above, with the next handler still to be set.
    MXFPartitionFilter(const std::streampos& end, bool& stop);

    void setLocator(const Locator& locator) override;
    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;

    /// Whether it was a partition pack that ended the read.
    bool stoppedAtPartitionPack() const { return stoppedAtPartitionPack_; }

    /// The position after the last element passed on: where the next read can start.
    std::streampos lastPosition() const { return lastPosition_; }

protected:
    bool startElement(const KLVElementStart& start) override;
    void endElement(KLVElementKind kind, const KLVKey& key) override;

private:
    void stopAtEnd();
    void stopAtPartitionPack(const KLVElementStart& start);

    const Locator* locator_ = nullptr;
    std::streampos end_;
    std::streampos lastPosition_ = -1;
    bool& stop_;
    std::size_t openUniversalSets_ = 0;
    bool stoppedAtPartitionPack_ = false;
    bool started_ = false;
};

} // namespace vexa
