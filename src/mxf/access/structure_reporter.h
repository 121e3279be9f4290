#pragma once

#include "vexa/klv/input_stream.h"
#include "vexa/mxf/index/partition_list.h"
#include "vexa/mxf/structure/structure_validator.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// Sends one pass of structure events, validated when there is an error handler, at the positions where a sequential
/// read would send them.
class StructureReporter {
public:
    /// Either handler may be null.
    StructureReporter(MXFStructureHandler* handler, ErrorHandler* errorHandler);
    StructureReporter(const StructureReporter&) = delete;
    StructureReporter& operator=(const StructureReporter&) = delete;

    /// Runs `steps`, and ends the error handler's pass however they end.
    template <typename Steps>
    void run(Steps steps) {
        try {
            steps();
        } catch (...) {
            endPass();
            throw;
        }
        endPass();
    }

    ErrorHandler* errorHandler() const { return errorHandler_; }

    void runIn(std::uint64_t length);
    /// Starts the error handler's pass.
    void startPass();
    /// Warns that the chunk at `position` was searched in vain.
    void chunkWithoutPartition(std::uint64_t position);

    void startStream();
    void partition(const MXFPartitionRecord& record);
    void endStream(const std::vector<MXFRandomIndexEntry>& entries);
    /// Sends a whole stream.
    void stream(const std::vector<MXFPartitionRecord>& records, const std::vector<MXFRandomIndexEntry>& entries);

private:
    MXFStructureHandler& chain();
    void endPass();

    DullMXFStructureHandler nobody_;
    MXFStructureHandler& handler_;
    MXFStructureValidator validator_{handler_};
    ErrorHandler* errorHandler_;
    InputLocator locator_;
    std::uint64_t runIn_ = 0;
};

/// Lists the records beyond the number of `entries`.
void appendEntries(std::vector<MXFRandomIndexEntry>& entries, const std::vector<MXFPartitionRecord>& records);

} // namespace vexa
