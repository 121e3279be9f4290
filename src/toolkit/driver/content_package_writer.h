#pragma once

#include "vexa/toolkit/driver/configuration.h"
#include "vexa/toolkit/writer.h"

namespace vexa {

/// The picture of the source's current edit unit, from the operation for its format when the general one has none.
VEXASource::Buffer fetchPicture(VEXASource& source, VEXAEssenceFormat::Enum format, std::uint32_t channel);

/// Sends a source's edit units as content packages. An item ends after each element of variable size, so that the items
/// are the slices of the index.
class ContentPackageWriter {
public:
    /// `container` and `essence` are the writer's handlers, or an indexer in front of them.
    ContentPackageWriter(VEXASource& source, VEXADriverConfiguration& configuration, VEXAWriter& writer,
                         MXFGCStructureHandler& container, MXFGCEssenceHandler& essence);

    /// Writes the current edit unit, which is number `position` of the file.
    void write(std::int64_t position);

private:
    using Operation = void (MXFGCEssenceHandler::*)(const KLVKey&, const char*, std::uint64_t);

    struct Fetched {
        VEXASource::Buffer buffer;
        Operation operation;
    };

    void writeSystemElement(std::int64_t position);
    Fetched fetchElementBuffer(const KLVKey& key);
    void writeElement(const EssenceElement& element, std::size_t number);

    VEXASource& source_;
    VEXADriverConfiguration& configuration_;
    VEXAWriter& writer_;
    MXFGCStructureHandler& container_;
    MXFGCEssenceHandler& essence_;
    MXFSDTICPSystemMetadata sdtiMetadata_;
    bool sendPictureMetadata_ = false;
};

} // namespace vexa
