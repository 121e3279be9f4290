#pragma once

#include "vexa/toolkit/handler_slots.h"
#include "vexa/validation/validation_mode.h"

#include <cstdint>
#include <iosfwd>

namespace vexa {

/// Learns the structure of a file once, then reads header metadata, index and edit units in any order. A read on a
/// reader that is not initialized learns the structure first, silently. It is used by one thread at a time.
///
/// What the file does not hold throws `util::assertion_failure`, and malformed KLV `klvutil::parse_error`.
class VEXA_API VEXARandomReader : public VEXAHandlerSlots {
public:
    /// Asks `readMetadata` for the partition that describes the finished file.
    static constexpr std::uint32_t defaultPartition = ~std::uint32_t{0};

    /// Asks `readEssence` for all remaining edit units.
    static constexpr std::uint64_t allEditUnits = ~std::uint64_t{0};

    /// Delivers the structure to the structure handler: from the file the first time, later from memory.
    virtual void initialize() = 0;

    /// Reads the structure again, as for a file that has grown. With `searchPartitions`, a file without footer and
    /// random index pack is searched backwards for its last partition.
    virtual void reinitialize(bool searchPartitions) = 0;

    /// Delivers the header metadata of the partition with this index (0 is the header), or of `defaultPartition`.
    virtual void readMetadata(std::uint32_t partition) = 0;

    /// Delivers the segments of an index SID (0: all) as one run. With `fileOffsets`, their entries hold positions in
    /// the file in place of offsets in the essence stream.
    virtual void readIndex(std::uint32_t indexSID, bool fileOffsets) = 0;

    /// Delivers `count` edit units of a body SID (0: the first) as one stream of content packages.
    virtual void readEssence(std::uint32_t bodySID, std::uint64_t first, std::uint64_t count) = 0;

    /// Delivers one edit unit.
    virtual void readEssence(std::uint32_t bodySID, std::uint64_t editUnit) = 0;

    /// Delivers all edit units.
    virtual void readEssence(std::uint32_t bodySID) = 0;

    /// Takes the structure from another reader of the same file, in place of `initialize`. Lives as long as the reader.
    virtual MXFStructureHandler& getInitializationStructureHandler() = 0;

    /// Takes the index that goes with that structure. Lives as long as the reader.
    virtual MXFIndexHandler& getInitializationIndexHandler() = 0;
};

/// A random reader over a seekable MXF stream.
VEXA_API std::shared_ptr<VEXARandomReader>
createVEXARandomReader(std::shared_ptr<std::istream> stream, VEXAValidationMode::Enum mode = VEXAValidationMode::none);

} // namespace vexa
