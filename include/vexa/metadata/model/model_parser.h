#pragma once

#include "vexa/metadata/model/metadata_factory.h"
#include "vexa/metadata/model/model_handler.h"
#include "vexa/mxf/header/metadata_handler.h"
#include "vexa/util/export.h"

#include <map>
#include <memory>
#include <vector>

namespace vexa {

/// Builds an object model from the sets of each block, in whatever order they come, and hands it over at the block's
/// end. Unknown sets and broken references are reported and the rest is still delivered.
class VEXA_API MXFMetadataModelParser : public MXFMetadataHandler {
public:
    /// Both must outlive the parser.
    MXFMetadataModelParser(MXFMetadataModelHandler& handler, MXFMetadataFactory& factory);

    void startMetadata() override;
    void endMetadata() override;
    void primer(const MXFPrimer& entries) override;
    void extendPrimer(MXFPrimer& entries) override;
    bool wantsPrimedSet(const KLVKey& key) override;
    void primedSet(const MXFPrimedSet& set) override;

    /// Where findings about the model go; not owned, and null drops them. The factory has a handler of its own.
    virtual void setErrorHandler(ErrorHandler* handler);

private:
    enum class Direction { forward, backward };

    void addObject(const std::shared_ptr<MetadataRoot>& object);
    void addReferences(const PendingReferences& references);
    void resolvePendingReferencesTo(const std::shared_ptr<MetadataRoot>& target);
    bool resolve(dangling_ref_base& reference, const std::shared_ptr<MetadataRoot>& target, Direction direction);
    void keepUnownedRoots();
    void warning(const util::uuid& id, const std::string& text);
    void error(const util::uuid& id, const std::string& text);

    std::vector<std::shared_ptr<MetadataRoot>> roots_;
    PendingReferences pending_;
    std::map<MXFUID, std::shared_ptr<MetadataRoot>> objectsByUID_;
    MXFMetadataModelHandler& handler_;
    MXFMetadataFactory& factory_;
    ErrorHandler* errorHandler_ = nullptr;
};

} // namespace vexa
