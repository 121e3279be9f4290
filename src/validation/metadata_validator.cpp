/*
 * Judges header metadata on its way to the next handler, and findings alone do not hold anything
 * back.
 */
#include "validation/metadata_validator.h"

#include "validation/messages.h"
#include "validation/metadata/preface.h"
#include "vexa/util/report_unless.h"

namespace vexa {

void VEXAMetadataValidator::startMetadata() {
    VEXAMetadataFilter::startMetadata();
    // Before the first start the state is none, for which XML metadata gives a warning.
    xmlMetadataState_ = XMLMetadataState::dark;
}

void VEXAMetadataValidator::model(const MetadataModel& objects) {
    // Runs before the forwarding, so a model for which it throws is not passed on.
    validatePreface(objects, cross_, xmlMetadataState_, {mode_, errors_, locator_.get()});
    VEXAMetadataFilter::model(objects);
}

void VEXAMetadataValidator::xmlMetadata(const char* data, std::size_t size) {
    warningUnless(xmlMetadataState_ == XMLMetadataState::dark, finding::unexpectedItem, "unexpected dark XML metadata",
                  errors_);
    VEXAMetadataFilter::xmlMetadata(data, size);
}

} // namespace vexa
