/*
 * Writes through stages whose file handler can be exchanged for a verifying one and back. The
 * verifier stands in front of the original file handler and is not in use until
 * `setVerifying(true)`. For header metadata, a filter can open a group in the verifier around each
 * block, with a classifier that tells which KLV items may belong to it.
 */
#include "vexa/toolkit/verifying_writer.h"

#include "toolkit/writing/writer_stages.h"
#include "toolkit/xml_metadata_key.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/verifying_handler.h"

#include <istream>

namespace vexa {
namespace {

/// Accepts what a block of header metadata may consist of.
class MetadataClassifier : public DullKLVHandler {
public:
    bool startIndividualItem(const KLVKey& key, std::uint64_t) override {
        return isFillItemKey(key) || key == xmlMetadataKey;
    }
    // Index table segments are local sets too, but no part of the header metadata, so they are the
    // one kind refused.
    bool startLocalSet(const KLVKey& key, std::uint64_t, std::uint32_t, std::uint32_t) override {
        return key != indexTableSegmentKey;
    }
    bool startFixedLengthPack(const KLVKey& key, std::uint64_t) override { return key == primerPackKey; }
};

/// While `grouping`, has each block of header metadata verified by its total size alone.
class MetadataGroupFilter : public VEXAMetadataFilter {
public:
    MetadataGroupFilter(VEXAMetadataHandler& next, VerifyingKLVHandler& verifier)
        : VEXAMetadataFilter(next), verifier_(verifier) {}

    void startMetadata() override {
        VEXAMetadataFilter::startMetadata();
        if (grouping)
            verifier_.startGroup(&classifier_);
    }

    void endMetadata() override {
        // Ending a block can still write, so the group is closed only afterwards.
        VEXAMetadataFilter::endMetadata();
        if (grouping)
            verifier_.endGroup();
    }

    // To be changed between blocks only: a change within one would leave a group without its end,
    // or an end without its group.
    bool grouping = false;

private:
    VerifyingKLVHandler& verifier_;
    MetadataClassifier classifier_;
};

class VerifyingVEXAWriterImpl final : public WithWriterStages<VerifyingVEXAWriter> {
public:
    // Takes the handler of the file stage before the verifier can be set there, so the verifier
    // never becomes its own successor.
    explicit VerifyingVEXAWriterImpl(const std::shared_ptr<std::iostream>& stream)
        : WithWriterStages(stream), verifier_(*stream, &stages_.file.getHandler()) {}

    VEXAMetadataHandler& getMetadataHandler() override { return metadata_; }

    void setVerifying(bool verifying) override {
        if (verifying)
            stages_.file.setHandler(&verifier_);
        else
            stages_.file.resetHandler();
    }

    void setVerifyingMetadata(bool verifying) override { metadata_.grouping = !verifying; }

private:
    VerifyingKLVHandler verifier_;
    MetadataGroupFilter metadata_{stages_.metadata, verifier_};
};

} // namespace

std::shared_ptr<VerifyingVEXAWriter> createVerifyingVEXAWriter(std::shared_ptr<std::iostream> stream) {
    return std::make_shared<VerifyingVEXAWriterImpl>(stream);
}

} // namespace vexa
