#pragma once

#include "mp4/box/interface/samples.h"
#include "mp4/box/tables/window.h"

namespace vexa::box {

/// A "subs" box (ISO/IEC 14496-12, 8.7.7). Its entries differ in size, so a lookup walks on from the entry found last.
class SubsampleTable {
public:
    SubsampleTable(const File& file, Span payload);

    std::uint32_t entryCount() const { return head_.declaredCount; }
    qz9_play_subs_entry_info entry(std::uint32_t n);
    qz9_play_subsample_info subsample(std::uint32_t entryNumber, std::uint32_t n);

private:
    std::uint64_t wordsPerSubsample() const { return head_.version == 0 ? 4 : 5; }
    std::uint16_t word(std::uint64_t index);
    std::uint32_t doubleWord(std::uint64_t index);

    CountedBox head_;
    Window words_; ///< Every field, or pair of byte fields, is made of 16-bit words.
    std::uint32_t entry_ = 1;
    std::uint64_t entryStart_ = 0;
};

} // namespace vexa::box
