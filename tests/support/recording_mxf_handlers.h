#pragma once

#include "vexa/mxf/header/metadata_handler.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/util/text.h"

#include <string>
#include <vector>

namespace vexa::test {

/// Keeps what it receives, and each event as a line such as "partition 02.04": kind and status from the key.
class RecordingStructureHandler : public MXFStructureHandler {
public:
    struct Partition {
        KLVKey key;
        MXFPartitionPack pack;
        std::uint64_t packByteCount;
    };

    std::vector<std::string> events;
    std::vector<Partition> partitions;
    std::vector<MXFRandomIndexEntry> randomIndex;

    void runIn(std::uint64_t length) override { events.push_back("runIn " + std::to_string(length)); }
    void startStream() override { events.emplace_back("start"); }
    void endStream(bool stopped) override { events.emplace_back(stopped ? "stopped" : "end"); }

    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override {
        events.push_back("partition " + kindAndStatus(key));
        partitions.push_back({key, pack, packByteCount});
    }

    void endPartition(const KLVKey& key) override { events.push_back("endPartition " + kindAndStatus(key)); }

    void randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) override {
        events.push_back("randomIndex " + std::to_string(entries.size()));
        randomIndex = entries;
    }

private:
    static std::string kindAndStatus(const KLVKey& key) {
        return util::toHex(ByteSpan(key.bytes).subspan(partitionKindByte, 2), ".");
    }
};

/// Keeps the segments, and each event as a line such as "segment 25+10": start position and duration.
class RecordingIndexHandler : public MXFIndexHandler {
public:
    std::vector<std::string> events;
    std::vector<MXFIndexTableSegment> segments;

    void startIndex() override { events.emplace_back("start"); }
    void endIndex() override { events.emplace_back("end"); }

    void indexTableSegment(const MXFIndexTableSegment& segment) override {
        events.push_back("segment " + std::to_string(segment.indexStartPosition) + '+' +
                         std::to_string(segment.indexDuration));
        segments.push_back(segment);
    }
};

/// Wants every set. Keeps the last primer and all sets, and each event as a line such as "set 01.2F": bytes 13 and 14
/// of the key.
class RecordingMetadataHandler : public MXFMetadataHandler {
public:
    std::vector<std::string> events;
    MXFPrimer entries;
    std::vector<MXFPrimedSet> sets;

    void startMetadata() override { events.emplace_back("start"); }
    void endMetadata() override { events.emplace_back("end"); }
    void extendPrimer(MXFPrimer&) override {}
    bool wantsPrimedSet(const KLVKey&) override { return true; }

    void primer(const MXFPrimer& received) override {
        events.push_back("primer " + std::to_string(received.size()));
        entries = received;
    }

    void primedSet(const MXFPrimedSet& set) override {
        events.push_back("set " + util::toHex(ByteSpan(set.key.bytes).subspan(13, 2), "."));
        sets.push_back(set);
    }
};

} // namespace vexa::test
