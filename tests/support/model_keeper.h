#pragma once

#include "vexa/metadata/metadata_handler.h"

namespace vexa::test {

/// Keeps the last model that it is given.
class ModelKeeper : public DullVEXAMetadataHandler {
public:
    MetadataModel roots;

    void model(const MetadataModel& objects) override { roots = objects; }
};

} // namespace vexa::test
