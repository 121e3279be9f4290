#pragma once

#include "vexa/metadata/model/metadata_factory.h"

#include <memory>
#include <vector>

namespace vexa {

/// A whole model as primed sets in writing order, with the labels that they use.
class CodedModel {
public:
    struct Entry {
        MXFUID instanceUID;
        MXFPrimedSet set;
    };

    /// Throws `util::assertion_failure` unless `objects` is one root of which the factory can code every object.
    CodedModel(const std::vector<std::shared_ptr<MetadataRoot>>& objects, MXFMetadataFactory& factory);

    const std::vector<Entry>& entries() const { return entries_; }

    /// The tag of each label in use; `dynamicTag` where one is still to be allocated.
    const MXFPrimerByLabel& labels() const { return labels_; }

private:
    MetadataChildren add(const std::shared_ptr<const MetadataRoot>& object, MXFMetadataFactory& factory);
    void noteKnownLabels(const MXFPrimerByLabel& setPrimer, const MXFPropertyMap& properties);
    void noteDarkProperties(const MetadataRoot& object);
    void sortByHint();

    std::vector<Entry> entries_;
    MXFPrimerByLabel labels_;
    std::vector<MXFUID> orderHint_;
};

} // namespace vexa
