/*
 * Serves table entries out of a ring of pages that are read from the file on demand. A lookup
 * turns the index into a page, has that page loaded when it lies outside the held range, and
 * returns a view into the buffer. The held pages are consecutive, from `firstPage_` up to but not
 * including `endPage_`.
 */
#include "mp4/box/tables/window.h"

namespace vexa::box {

Window::Window(const File& file, const Table& table, std::uint32_t capacity)
    : file_(file), table_(table), holdsAll_(capacity >= table.count),
      pageSize_(holdsAll_ ? maxEntriesPerRead : std::clamp(capacity / 2, 1U, maxEntriesPerRead)),
      pageCount_(holdsAll_ ? table.count / pageSize_ + 1 : capacity / pageSize_),
      buffer_(file.memory(), Pool::runtime) {
    // A capacity of 600 for 2500 entries gives 2 pages of 300. A capacity of 0 for a table with
    // entries gives no page and is refused here.
    require(pageCount_ != 0, outOfMemory);
    buffer_.resize(std::size_t{holdsAll_ ? table.count : pageCount_ * pageSize_} * table.width);
}

Cursor Window::entry(std::uint64_t index) {
    require(index < table_.count, notFound);
    const std::uint32_t page = static_cast<std::uint32_t>(index) / pageSize_;
    if (page < firstPage_ || page >= endPage_) {
        bringIn(page);
    }
    const std::size_t start = slotOf(page) + (index - std::uint64_t{page} * pageSize_) * table_.width;
    return {ByteView(buffer_).subspan(start, table_.width), table_.offset + index * table_.width};
}

// A page is given up before its slot is read into, so a failed read leaves only whole pages held.
void Window::bringIn(std::uint32_t page) {
    // The range grows only at its ends, so a jump past a neighbouring page empties it first. A
    // table held whole keeps its pages and reads those in between instead.
    if (firstPage_ == endPage_ || (!holdsAll_ && (page > endPage_ || page + 1 < firstPage_))) {
        firstPage_ = endPage_ = page;
    }
    for (; page >= endPage_; ++endPage_) {
        firstPage_ += endPage_ - firstPage_ == pageCount_ ? 1 : 0;
        load(endPage_);
    }
    for (; page < firstPage_; --firstPage_) {
        endPage_ -= endPage_ - firstPage_ == pageCount_ ? 1 : 0;
        load(firstPage_ - 1);
    }
}

void Window::load(std::uint32_t page) {
    // The last page may be short: with pages of 1000, page 2 of 2500 entries reads 500.
    const std::uint64_t first = std::uint64_t{page} * pageSize_;
    const std::uint64_t entries = std::min<std::uint64_t>(pageSize_, table_.count - first);
    file_.read(table_.offset + first * table_.width, std::span(buffer_).subspan(slotOf(page), entries * table_.width));
}

} // namespace vexa::box
