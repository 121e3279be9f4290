#pragma once

#include "vexa/metadata/metadata_handler.h"
#include "vexa/metadata/structure/preface.h"

#include <string>
#include <vector>

namespace vexa::test {

/// Keeps the last model, and each event as a line: "start", "model", "xml " and the document, "end".
class RecordingModelHandler : public DullVEXAMetadataHandler {
public:
    std::vector<std::string> events;
    MetadataModel roots;

    /// The root of the last model; empty when there was none, or it is no `Preface`.
    std::shared_ptr<Preface> preface() const {
        return roots.empty() ? nullptr : std::dynamic_pointer_cast<Preface>(roots.front());
    }

    void startMetadata() override { events.emplace_back("start"); }
    void endMetadata() override { events.emplace_back("end"); }
    void xmlMetadata(const char* data, std::size_t size) override {
        events.push_back("xml " + std::string(data, data + size));
    }

    void model(const MetadataModel& objects) override {
        events.emplace_back("model");
        roots = objects;
    }
};

} // namespace vexa::test
