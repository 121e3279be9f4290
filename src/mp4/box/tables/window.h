#pragma once

#include "mp4/box/boxes/table.h"

namespace vexa::box {

/// A view of a table in the file through a buffer of fixed size in the runtime pool.
///
/// The buffer is a ring of pages that holds one stretch of the table, so a walk in either direction reads each entry
/// once and a step back over the edge of a page reads nothing. A table that fits is never read twice.
class Window {
public:
    /// The most entries that one read fetches.
    static constexpr std::uint32_t maxEntriesPerRead = 1000;

    /// Allocates room for `capacity` entries, or for the table when that is smaller.
    Window(const File& file, const Table& table, std::uint32_t capacity);

    std::uint32_t count() const { return table_.count; }

    /// The bytes of an entry, counted from 0, until the next call; `notFound` past the end.
    Cursor entry(std::uint64_t index);

    /// An entry that is one number.
    std::uint64_t number(std::uint64_t index) { return entry(index).number(table_.width); }

private:
    void bringIn(std::uint32_t page);
    void load(std::uint32_t page);
    std::size_t slotOf(std::uint32_t page) const { return std::size_t{page % pageCount_} * pageSize_ * table_.width; }

    const File& file_;
    Table table_;
    bool holdsAll_;
    std::uint32_t pageSize_;
    std::uint32_t pageCount_;
    std::uint32_t firstPage_ = 0;
    std::uint32_t endPage_ = 0;
    List<std::uint8_t> buffer_;
};

} // namespace vexa::box
