#pragma once

#include "vexa/util/error_handler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::test {

/// Keeps each finding as a line such as "warning 4C4B0004 some text": level, start of the identifier, text.
class RecordingErrorHandler : public ErrorHandler {
public:
    std::vector<std::string> reports;
    std::vector<std::int64_t> positions; ///< One for each report; -1 outside a pass.
    int passesStarted = 0;
    int passesEnded = 0;

    void setLocator(const Locator& locator) override { locator_ = &locator; }
    void startStream() override { ++passesStarted; }
    void endStream() override { ++passesEnded; }
    void warning(const util::uuid& id, const std::string& text) override { record("warning", id, text); }
    void error(const util::uuid& id, const std::string& text) override { record("error", id, text); }
    void fatalError(const util::uuid& id, const std::string& text) override { record("fatal", id, text); }

private:
    void record(const std::string& level, const util::uuid& id, const std::string& text) {
        reports.push_back(level + ' ' + toString(id).substr(0, 8) + ' ' + text);
        positions.push_back(locator_ && passesStarted > passesEnded ? std::streamoff(locator_->streampos()) : -1);
    }

    const Locator* locator_ = nullptr;
};

} // namespace vexa::test
