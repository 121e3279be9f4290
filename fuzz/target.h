#pragma once

#include "support/recorders.h"
#include "vexa/formats/as11/as11_model.h"
#include "vexa/formats/master_from_model.h"

#include <exception>

namespace vexa::test {

/// Gives one input to the code under test. Each file in targets/ defines it.
void fuzz(ByteSpan input);

/// Runs a step that may refuse its input. What counts as a fault is a crash, a leak, a hang or a huge allocation.
void attempt(auto step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

/// Makes of the header metadata that was read what applications make of it.
inline void interpret(const Recorders& read) {
    attempt([&] { createVEXAMasterMetadata(read.metadata.preface()); });
    attempt([&] { createVEXAAS11Metadata(read.metadata.preface()); });
}

/// Asks a random reader for everything.
void readAtRandom(auto& reader) {
    Recorders read(reader);
    attempt([&] { reader.initialize(); });
    attempt([&] { reader.readMetadata(reader.defaultPartition); });
    interpret(read);
    attempt([&] { reader.readIndex(0, true); });
    for (const std::uint64_t unit : {2U, 0U})
        attempt([&] { reader.readEssence(0, unit, 2); });
    attempt([&] { reader.reinitialize(true); });
}

} // namespace vexa::test
