/*
 * Turns partition records into handler events and moves a locator along with them, so that
 * messages raised meanwhile can name a file position. With an error handler the events go to the
 * validator, otherwise straight to the structure handler. The run-in has to be reported first,
 * because later positions are built on its length.
 */
#include "mxf/access/structure_reporter.h"

#include "vexa/mxf/messages.h"

namespace vexa {

StructureReporter::StructureReporter(MXFStructureHandler* handler, ErrorHandler* errorHandler)
    : handler_(handler ? *handler : nobody_), errorHandler_(errorHandler) {
    validator_.setErrorHandler(errorHandler);
    validator_.setLocator(&locator_);
}

MXFStructureHandler& StructureReporter::chain() {
    return errorHandler_ ? validator_ : handler_;
}

void StructureReporter::runIn(std::uint64_t length) {
    runIn_ = length;
    chain().runIn(length);
}

void StructureReporter::startPass() {
    locator_.setStreampos(toPosition(runIn_));
    if (errorHandler_) {
        errorHandler_->setLocator(locator_);
        errorHandler_->startStream();
    }
}

void StructureReporter::endPass() {
    locator_.setStreampos(noPosition);
    if (errorHandler_)
        errorHandler_->endStream();
}

void StructureReporter::chunkWithoutPartition(std::uint64_t position) {
    locator_.setStreampos(toPosition(position));
    if (errorHandler_)
        errorHandler_->warning(mxfutil::partitionPackNotFound, "partition pack not found in chunk");
}

void StructureReporter::startStream() {
    locator_.setStreampos(toPosition(runIn_));
    chain().startStream();
}

void StructureReporter::partition(const MXFPartitionRecord& record) {
    // The position is the one just behind the pack, as in a real read: run-in 100, offset 1000 and
    // a pack of 120 bytes give 1220.
    locator_.setStreampos(toPosition(runIn_ + record.offset + record.packByteCount));
    chain().partitionPack(record.key, record.pack, record.packByteCount);
    locator_.setStreampos(noPosition);
    chain().endPartition(record.key);
}

void StructureReporter::endStream(const std::vector<MXFRandomIndexEntry>& entries) {
    locator_.setStreampos(noPosition);
    chain().randomIndexPack(entries);
    chain().endStream(false);
}

void StructureReporter::stream(const std::vector<MXFPartitionRecord>& records,
                               const std::vector<MXFRandomIndexEntry>& entries) {
    startStream();
    for (const MXFPartitionRecord& record : records)
        partition(record);
    endStream(entries);
}

void appendEntries(std::vector<MXFRandomIndexEntry>& entries, const std::vector<MXFPartitionRecord>& records) {
    // Entries are matched by number, not by offset, and existing ones stay untouched: with 2
    // entries and 5 records, the records 2 to 4 are added.
    for (std::size_t i = entries.size(); i < records.size(); ++i)
        entries.push_back({records[i].pack.bodySID, records[i].offset});
}

} // namespace vexa
