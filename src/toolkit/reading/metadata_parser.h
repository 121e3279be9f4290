#pragma once

#include "vexa/klv/filter.h"
#include "vexa/metadata/metadata_handler.h"
#include "vexa/metadata/model/model_parser.h"
#include "vexa/mxf/header/metadata_parser.h"

namespace vexa {

/// Turns the KLV of header metadata into models, and takes out the XML documents that travel among the sets.
/// A document is delivered when the next one begins, and the last one between `model` and `endMetadata`.
class VEXAMetadataParser : public KLVForwarder {
public:
    /// Both must outlive the parser.
    VEXAMetadataParser(VEXAMetadataHandler& receiver, MXFMetadataFactory& factory);
    VEXAMetadataParser(const VEXAMetadataParser&) = delete;
    VEXAMetadataParser& operator=(const VEXAMetadataParser&) = delete;

    void setErrorHandler(ErrorHandler* errorHandler);

    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override;
    void endIndividualItem(const KLVKey& key) override;
    bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                    char*& buffer) override;
    void value(const char* data, std::uint64_t size) override;

protected:
    KLVHandler& target() override { return setParser_; }

private:
    /// Holds the latest document back until the block's model has passed.
    class XMLMetadataHandler : public VEXAMetadataFilter {
    public:
        using VEXAMetadataFilter::VEXAMetadataFilter;
        void endMetadata() override;
        void deliverPending();

        std::string document;
        bool pending = false;
    };

    XMLMetadataHandler xml_;
    MXFMetadataModelParser modelParser_;
    MXFMetadataParser setParser_{modelParser_};
    bool inXML_ = false;
};

} // namespace vexa
