#pragma once

#include "vexa/klv/filter.h"
#include "vexa/util/export.h"

namespace vexa {

/// Passes on the elements of each stream but not its start, end or locator, so that many streams merge into one.
class VEXA_API KLVStreamFilter : public DullKLVFilter {
public:
    /// `next` may be null and is not owned.
    explicit KLVStreamFilter(KLVHandler* next) : DullKLVFilter(next) {}

    void setLocator(const Locator&) override {}
    void startStream(bool) override {}
    void endStream(bool) override {}
};

} // namespace vexa
