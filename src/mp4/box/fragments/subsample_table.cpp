/*
 * Looks up entries and subsamples in a table of 16-bit words whose entries vary in length. `entry`
 * leaves its position in `entry_` and `entryStart_`, from which `subsample` and later lookups go
 * on.
 */
#include "mp4/box/fragments/subsample_table.h"

namespace vexa::box {
namespace {

constexpr std::uint32_t wordsHeld = 1000;
// A 32-bit field and the 16-bit subsample count.
constexpr std::uint64_t wordsPerEntryHead = 3;

} // namespace

SubsampleTable::SubsampleTable(const File& file, Span payload)
    : head_(readCountedBox(file, payload, 1)), words_(file, tableIn(head_.entries, 2, UINT32_MAX), wordsHeld) {}

qz9_play_subs_entry_info SubsampleTable::entry(std::uint32_t n) {
    require(n <= entryCount(), notFound);
    // The walk only goes forward, so an earlier entry means starting over. Entries are numbered
    // from 1.
    if (n < entry_) {
        entry_ = 1;
        entryStart_ = 0;
    }
    for (;; ++entry_) {
        const qz9_play_subs_entry_info info{doubleWord(entryStart_), word(entryStart_ + 2)};
        // In version 0, an entry at word 0 with 2 subsamples ends at 3 + 2 * 4 = 11, where the
        // next begins.
        const std::uint64_t end = entryStart_ + wordsPerEntryHead + info.subsampleCount * wordsPerSubsample();
        require(end <= words_.count());
        if (entry_ == n) {
            return info;
        }
        entryStart_ = end;
    }
}

qz9_play_subsample_info SubsampleTable::subsample(std::uint32_t entryNumber, std::uint32_t n) {
    // This call must come first, as it sets `entryStart_` for the next line.
    require(n <= entry(entryNumber).subsampleCount, notFound);
    const std::uint64_t start = entryStart_ + wordsPerEntryHead + (n - 1) * wordsPerSubsample();
    const std::uint32_t size = head_.version == 0 ? word(start) : doubleWord(start);
    Cursor marks = words_.entry(start + 1 + head_.version);
    return {size, marks.u8(), marks.u8()};
}

std::uint16_t SubsampleTable::word(std::uint64_t index) {
    require(index < words_.count());
    return words_.entry(index).u16();
}

std::uint32_t SubsampleTable::doubleWord(std::uint64_t index) {
    const std::uint32_t high = word(index);
    return high << 16 | word(index + 1);
}

} // namespace vexa::box
