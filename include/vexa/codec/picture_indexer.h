#pragma once

#include "vexa/mxf/container/essence_handler.h"
#include "vexa/mxf/container/indexer.h"
#include "vexa/util/bytes.h"
#include "vexa/util/export.h"

#include <cstdint>

namespace vexa {

/// The base of the indexers that look into the pictures. It stands in front of a writer's structure and essence
/// handlers and passes every event on, except a picture element that cannot be indexed.
class VEXA_API MXFPictureIndexer : public MXFGCIndexer, public MXFGCEssenceHandler {
public:
    bool wantsEssence(const KLVKey& key, std::uint64_t length, char*& buffer) override;
    /// Reads the headers of an element whose key is `gcMPEGPictureElementKey`; throws `util::assertion_failure` when
    /// they are damaged.
    void pictureElement(const KLVKey& key, const char* data, std::uint64_t size) override;
    void soundElement(const KLVKey& key, const char* data, std::uint64_t size) override;
    void dataElement(const KLVKey& key, const char* data, std::uint64_t size) override;
    void compoundElement(const KLVKey& key, const char* data, std::uint64_t size) override;
    void berLengthForm(std::uint8_t form) override;

protected:
    /// The handlers and the locator must outlive the indexer.
    MXFPictureIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence,
                      const Locator& locator);

    /// Takes the next coded picture of the stream, before it is passed on.
    virtual void addPicture(ByteSpan picture) = 0;

private:
    MXFGCEssenceHandler& downstreamEssence_;
};

} // namespace vexa
