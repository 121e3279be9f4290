#pragma once

#include "support/bytes.h"
#include "support/recording_error_handler.h"
#include "support/recording_gc_handlers.h"
#include "support/recording_model_handler.h"
#include "support/recording_mxf_handlers.h"
#include "vexa/toolkit/reader.h"

#include <memory>
#include <sstream>

namespace vexa::test {

/// A seekable stream over a copy of some bytes.
inline std::shared_ptr<std::stringstream> streamOf(ByteSpan bytes) {
    return std::make_shared<std::stringstream>(asString(bytes));
}

/// A pointer to a handler that outlives the reader that it is given to.
template <typename Handler>
std::shared_ptr<Handler> borrow(Handler& handler) {
    return {std::shared_ptr<void>(), &handler};
}

/// Records everything that a reader delivers.
struct Recorders {
    /// Fills all of the reader's handler slots; the reader must not be used once this is gone.
    explicit Recorders(VEXAHandlerSlots& reader) {
        reader.setStructureHandler(borrow(structure));
        reader.setMetadataHandler(borrow(metadata));
        reader.setIndexHandler(borrow(index));
        reader.setGCStructureHandler(borrow(essence));
        reader.setSDTICPSystemHandler(borrow(system));
        reader.setGWProxySystemHandler(borrow(system));
        reader.setEssenceHandler(borrow(essence));
        reader.setErrorHandler(borrow(errors));
    }

    Recorders(const Recorders&) = delete;
    Recorders& operator=(const Recorders&) = delete;

    /// The events of all handlers but the error handler, one handler after the other.
    std::vector<std::string> events() const {
        std::vector<std::string> all;
        for (const auto* part : {&structure.events, &metadata.events, &index.events, &system.events, &essence.events})
            all.insert(all.end(), part->begin(), part->end());
        return all;
    }

    RecordingStructureHandler structure;
    RecordingModelHandler metadata;
    RecordingIndexHandler index;
    RecordingSystemItemHandler system;
    RecordingGCHandler essence;
    RecordingErrorHandler errors;
};

/// What a sequential read of the whole stream delivers.
inline std::unique_ptr<Recorders> readAll(std::shared_ptr<std::istream> stream,
                                          VEXAValidationMode::Enum mode = VEXAValidationMode::none) {
    const auto reader = createVEXAReader(std::move(stream), mode);
    auto recorders = std::make_unique<Recorders>(*reader);
    reader->read();
    return recorders;
}

} // namespace vexa::test
