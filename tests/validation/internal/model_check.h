/*
 * Builds a metadata model from a clip, lets a test spoil it, runs it through the validators and
 * compares the reported lines with the expected ones. expectFindings drives this path, with a new
 * Model for each fault, and findingsOf does one run. The string helpers write expected lines in
 * the form of the recorded reports.
 */
#pragma once

#include "support/conforming_clip.h"
#include "support/recording_error_handler.h"
#include "support/recording_model_handler.h"
#include "validation/metadata_validator.h"
#include "vexa/formats/metadata_model.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"

#include <gmock/gmock.h>

#include <functional>

namespace vexa::test {

using Format = VEXAEssenceFormat;
using Mode = VEXAValidationMode;
using Lines = std::vector<std::string>;

/// A conforming model, with short ways to the sets that tests spoil.
struct Model {
    explicit Model(const std::shared_ptr<ClipSource>& clip) : preface(createVEXAMetadataModel(clip->metadata)) {}

    // The accessors return references into the tree that preface keeps alive, so a test can change
    // the sets even through a const Model.
    ContentStorage& storage() const { return *preface->getContentStorage(); }
    GenericPackage& material() const { return *storage().getPackageAt(0); }
    SourcePackage& source() const { return dynamic_cast<SourcePackage&>(*storage().getPackageAt(1)); }
    MultipleDescriptor& multiple() const { return dynamic_cast<MultipleDescriptor&>(*source().getDescriptor()); }

    template <typename Descriptor = CDCIPictureDescriptor>
    Descriptor& picture() const {
        // A cast to a type that the descriptor does not have throws std::bad_cast, so tests name
        // the type when the default does not fit.
        return dynamic_cast<Descriptor&>(*multiple().getSubDescriptorAt(0));
    }

    template <typename Descriptor = AES3AudioDescriptor>
    Descriptor& sound(std::size_t track = 0) const {
        // Sounds follow the picture, so sound(1) is sub-descriptor 2.
        return dynamic_cast<Descriptor&>(*multiple().getSubDescriptorAt(1 + track));
    }

    template <typename SubDescriptor>
    SubDescriptor& bitstream() const {
        // Goes through the base PictureDescriptor, so it works for CDCI and RGBA pictures alike.
        return dynamic_cast<SubDescriptor&>(*picture<PictureDescriptor>().getGenericSubDescriptorAt(0));
    }

    std::shared_ptr<Preface> preface;
};

/// The findings about one block of header metadata, which must arrive at the next handler whatever they are.
inline Lines findingsOf(const MetadataModel& model, Mode::Enum mode = Mode::detailed, bool withDarkXML = false) {
    RecordingErrorHandler errors;
    RecordingModelHandler next;
    VEXACrossValidator cross(mode);
    VEXAMetadataValidator validator(next, cross, mode);
    // Both validators share one handler, so their reports form one list in order of arrival.
    cross.setErrorHandler(&errors);
    validator.setErrorHandler(&errors);
    validator.startMetadata();
    validator.model(model);
    if (withDarkXML)
        validator.xmlMetadata("<a/>", 4);
    EXPECT_EQ(next.roots, model);
    EXPECT_EQ(next.events.back(), withDarkXML ? "xml <a/>" : "model");
    return errors.reports;
}

struct ModelFault {
    std::function<void(Model&)> spoil;
    Lines expected;
    // Comes last so that a fault can leave it out and run in detailed mode.
    Mode::Enum mode = Mode::detailed;
};

/// Puts each fault into a new model of the clip.
inline void expectFindings(const std::shared_ptr<ClipSource>& clip, const std::vector<ModelFault>& faults) {
    for (const ModelFault& fault : faults) {
        Model model(clip);
        fault.spoil(model);
        // The index is worked out from the element's address, so the loop must go by reference and
        // not by copy.
        EXPECT_EQ(findingsOf({model.preface}, fault.mode), fault.expected) << "fault " << &fault - faults.data();
    }
}

inline std::string missing(const std::string& level, const std::string& name) {
    return level + " 4C50000B missing " + name;
}

// For example, wrong("error", "X", "count") gives "error 4C50000C unexpected X count".
inline std::string wrong(const std::string& level, const std::string& name, const std::string& form = "value") {
    return level + " 4C50000C unexpected " + name + ' ' + form;
}

} // namespace vexa::test
