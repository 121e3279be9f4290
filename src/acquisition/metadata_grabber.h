#pragma once

#include "vexa/acquisition/metadata_object.h"
#include "vexa/klv/handler.h"
#include "vexa/metadata/model/metadata_factory.h"

#include <map>
#include <string_view>

namespace vexa {

/// Makes an object of each acquisition set in a KLV stream, and passes over everything else.
class MetadataGrabber final : public DullKLVHandler {
public:
    /// The tags met so far, by set key. They outlast a grabber, so that an unrecognized tag is reported only once.
    using TagMaps = std::map<KLVKey, MXFPrimerByTag>;

    /// Appends to `result`. It owns none of its arguments; `errorHandler` may be null.
    MetadataGrabber(MXFMetadataFactory& factory, TagMaps& tagMaps, ErrorHandler* errorHandler,
                    AcquisitionMetadataObjects& result)
        : factory_(factory), tagMaps_(tagMaps), errorHandler_(errorHandler), result_(result) {}

    bool startLocalSet(const KLVKey& key, std::uint64_t, std::uint32_t, std::uint32_t) override;
    void endLocalSet(const KLVKey& key) override;
    bool startLocalItem(std::uint32_t tag, std::uint64_t) override;
    bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t&, char*& buffer) override;

private:
    MXFPrimerByTag& tagMapOf(const KLVKey& setKey);
    const KLVKey& labelOf(std::uint16_t tag);
    void warn(const util::uuid& id, std::string_view text, std::uint16_t tag);

    MXFMetadataFactory& factory_;
    TagMaps& tagMaps_;
    ErrorHandler* errorHandler_;
    AcquisitionMetadataObjects& result_;

    MXFPrimedSet set_;
    MXFPrimerByTag* tagMap_ = nullptr;
    Bytes* item_ = nullptr;
};

} // namespace vexa
