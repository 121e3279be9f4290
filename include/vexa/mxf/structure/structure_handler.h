#pragma once

#include "vexa/mxf/structure/partition_pack.h"
#include "vexa/mxf/structure/random_index_pack.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// Receives the partition structure of an MXF stream: an optional `runIn`, `startStream`, `partitionPack` and
/// `endPartition` for each partition, at most one `randomIndexPack`, and `endStream`. The content of a partition
/// travels on other handlers between its two events.
class VEXA_API MXFStructureHandler {
public:
    virtual ~MXFStructureHandler() = default;

    /// The stream begins with a run-in of this many bytes.
    virtual void runIn(std::uint64_t length) = 0;

    /// The first KLV element is about to be handled.
    virtual void startStream() = 0;

    /// The stream has ended; early, when `stopped` is set.
    virtual void endStream(bool stopped) = 0;

    /// A partition begins. `packByteCount` is the size of its pack together with the fill item that directly follows;
    /// a writer takes 0 to mean that the pack is only aligned to the KAG.
    virtual void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) = 0;

    /// The partition that began with this key ends.
    virtual void endPartition(const KLVKey& key) = 0;

    /// The random index pack that ends the file.
    virtual void randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) = 0;
};

/// Ignores every event.
class VEXA_API DullMXFStructureHandler : public MXFStructureHandler {
public:
    void runIn(std::uint64_t) override {}
    void startStream() override {}
    void endStream(bool) override {}
    void partitionPack(const KLVKey&, const MXFPartitionPack&, std::uint64_t) override {}
    void endPartition(const KLVKey&) override {}
    void randomIndexPack(const std::vector<MXFRandomIndexEntry>&) override {}
};

/// Passes every event on; the base of stages that act on a few events only.
class VEXA_API MXFStructureFilter : public MXFStructureHandler {
public:
    /// `next` must outlive the filter.
    explicit MXFStructureFilter(MXFStructureHandler& next) : next_(next) {}

    void runIn(std::uint64_t length) override { next_.runIn(length); }
    void startStream() override { next_.startStream(); }
    void endStream(bool stopped) override { next_.endStream(stopped); }
    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override {
        next_.partitionPack(key, pack, packByteCount);
    }
    void endPartition(const KLVKey& key) override { next_.endPartition(key); }
    void randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) override { next_.randomIndexPack(entries); }

private:
    MXFStructureHandler& next_;
};

} // namespace vexa
