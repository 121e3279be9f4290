#pragma once

#include "vexa/metadata/model/metadata_factory.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::test {

/// What reading one block of header metadata gave.
struct ParsedModel {
    std::vector<std::shared_ptr<MetadataRoot>> roots;
    std::vector<std::string> reports; ///< As `RecordingErrorHandler` spells them.

    template <typename Set>
    std::shared_ptr<Set> root(std::size_t index = 0) const {
        return std::dynamic_pointer_cast<Set>(roots.at(index));
    }
};

/// The model as a block of header metadata without fill.
Bytes modelToBytes(const std::shared_ptr<MetadataRoot>& root, MXFMetadataFactory& factory);

/// The model as primed sets in writing order.
std::vector<MXFPrimedSet> modelToSets(const std::shared_ptr<MetadataRoot>& root, MXFMetadataFactory& factory);

/// Reads a block of header metadata.
ParsedModel modelFromBytes(const Bytes& block, MXFMetadataFactory& factory);

/// Reads the sets as one block.
ParsedModel modelFromSets(const std::vector<MXFPrimedSet>& sets, MXFMetadataFactory& factory);

} // namespace vexa::test
