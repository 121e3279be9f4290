#pragma once

#include "mxf/rewrite/edit_unit_layout.h"
#include "mxf/rewrite/padded_buffer.h"
#include "vexa/mxf/rewrite/rewriter.h"

#include <memory>

namespace vexa {

/// Replaces the system items and essence elements of consecutive edit units, each within the extent of the old one.
/// A system item is collected and written when it is complete; essence goes straight from the caller to the file.
class MXFEssenceRewriter : public DullMXFGCStructureHandler,
                           public MXFGCSystemHandler,
                           public MXFGCUniformEssenceHandler {
public:
    MXFEssenceRewriter(MXFRewriter& owner, RewrittenFile& file) : owner_(owner), file_(file) {}

    void setEditUnit(std::uint32_t bodySID, std::uint64_t editUnit, bool direct);

    void startContentPackage() override;
    void endContentPackage() override;

    bool wantsSystem(const KLVKey& key) override;
    void systemLocalSet(const KLVKey& key, const MXFSystemItems& items) override;
    void systemFixedLengthPack(const KLVKey& key, const Bytes& value) override;
    void systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) override;

    bool wantsEssence(const KLVKey& key, std::uint64_t length, char*& buffer) override;
    void berLengthForm(std::uint8_t form) override { elementForm_ = form; }

protected:
    void element(const KLVKey& key, const char* data, std::uint64_t size) override;

private:
    void checkInEditUnit() const;
    void checkSystemItemExists() const;
    template <typename Content>
    void codeSystemElement(void (MXFGCSystemHandler::*deliver)(const KLVKey&, const Content&), const KLVKey& key,
                           const Content& content);
    std::unique_ptr<PaddedBuffer> openSystemItem();
    void closeSystemItem();
    ElementSlot claimSlot(const KLVKey& key, std::uint64_t length);

    MXFRewriter& owner_;
    RewrittenFile& file_;
    std::uint32_t bodySID_ = 0;
    std::uint64_t editUnit_ = 0;
    bool direct_ = false;
    bool inEditUnit_ = false;
    EditUnitLayout layout_;
    std::uint8_t elementForm_ = berNoForm; ///< Without one, each element keeps its old form.
    std::unique_ptr<PaddedBuffer> systemItem_;
};

} // namespace vexa
