/*
 * Drives the writing of a file from a source to a writer, in one call or in steps: start, edit
 * units, finish. The file in progress exists from start to finish, and the later steps check for
 * it. Starting again drops an unfinished file without completing it.
 */
#include "vexa/toolkit/driver/driver.h"

#include "toolkit/driver/file_run.h"
#include "vexa/toolkit/driver/default_configuration.h"
#include "vexa/util/check.h"

#include <optional>
#include <utility>

namespace vexa {
namespace {

constexpr const char* writerIsPresent = "VEXA Driver writer is present";

class VEXADriverImpl : public VEXADriver {
public:
    VEXADriverImpl(std::shared_ptr<VEXASource> source, std::shared_ptr<VEXADriverConfiguration> configuration)
        : source_(std::move(source)),
          configuration_(configuration ? std::move(configuration)
                                       : std::make_shared<VEXADefaultDriverConfiguration>()) {}

    void run(std::shared_ptr<VEXAWriter> writer) override {
        start(std::move(writer));
        writeEditUnits();
        finish();
    }

    void start(std::shared_ptr<VEXAWriter> writer) override {
        // Dropped before the checks, so that a failed start leaves no earlier file to go on with.
        file_.reset();
        util::checkPresent(writer, writerIsPresent);
        util::checkPresent(source_, "VEXA Driver source is present");
        // Has to precede the construction below, which already asks the configuration about the
        // file and writes the header.
        configuration_->setVEXASource(source_);
        file_.emplace(*source_, *configuration_, std::move(writer));
    }

    void writeEditUnits() override {
        util::checkPresent(file_, writerIsPresent);
        while (source_->nextEditUnit())
            writeEditUnit();
    }

    // Writes the source's current edit unit without moving on; a caller that uses this directly
    // advances the source itself.
    void writeEditUnit() override { util::present(file_, writerIsPresent).writeEditUnit(); }

    void finish() override {
        util::present(file_, writerIsPresent).finish();
        file_.reset();
    }

private:
    std::shared_ptr<VEXASource> source_;
    std::shared_ptr<VEXADriverConfiguration> configuration_;
    std::optional<FileRun> file_;
};

} // namespace

std::shared_ptr<VEXADriver> createVEXADriver(std::shared_ptr<VEXASource> source,
                                             std::shared_ptr<VEXADriverConfiguration> configuration) {
    return std::make_shared<VEXADriverImpl>(std::move(source), std::move(configuration));
}

} // namespace vexa
