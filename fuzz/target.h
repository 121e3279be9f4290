#pragma once

#include "support/recorders.h"
#include "vexa/formats/as11/as11_model.h"
#include "vexa/formats/master_from_model.h"
#include "vexa/util/check.h"
#include "vexa/util/parse_error.h"

#include <boost/core/demangle.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <typeinfo>

namespace vexa::test {

/// Gives one input to the code under test. Each file in targets/ defines it.
void fuzz(ByteSpan input);

/// Whether an exception is one that the kit documents for bad input: a `klvutil::parse_error`, a
/// `util::assertion_failure`, or a `std::runtime_error` of no derived type.
inline bool isDocumented(const std::exception& error) {
    return typeid(error) == typeid(std::runtime_error) || dynamic_cast<const klvutil::parse_error*>(&error) ||
           dynamic_cast<const util::assertion_failure*>(&error);
}

/// Stops the run for an exception that no interface documents for bad input.
[[noreturn]] inline void failWith(const std::exception& error) {
    std::cerr << "undocumented exception " << boost::core::demangle(typeid(error).name()) << ": " << error.what()
              << std::endl;
    std::abort();
}

/// Runs a step that may refuse its input with a documented exception, or with one of the types `Also` that its
/// interface documents besides. Any other exception is a fault, and so are a crash, a leak, a hang and a huge
/// allocation.
template <typename... Also>
void attempt(auto step) {
    try {
        step();
    } catch (const std::exception& error) {
        if (!isDocumented(error) && !(dynamic_cast<const Also*>(&error) || ...))
            failWith(error);
    }
}

/// Makes of the header metadata that was read what applications make of it.
inline void interpret(const Recorders& read) {
    attempt([&] { createVEXAMasterMetadata(read.metadata.preface()); });
    attempt([&] { createVEXAAS11Metadata(read.metadata.preface()); });
}

/// Asks a random reader for everything; `Also` are as for `attempt`.
template <typename... Also>
void readAtRandom(auto& reader) {
    Recorders read(reader);
    attempt<Also...>([&] { reader.initialize(); });
    attempt<Also...>([&] { reader.readMetadata(reader.defaultPartition); });
    interpret(read);
    attempt<Also...>([&] { reader.readIndex(0, true); });
    for (const std::uint64_t unit : {2U, 0U})
        attempt<Also...>([&] { reader.readEssence(0, unit, 2); });
    attempt<Also...>([&] { reader.reinitialize(true); });
}

} // namespace vexa::test
