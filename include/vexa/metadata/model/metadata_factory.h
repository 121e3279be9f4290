#pragma once

#include "vexa/metadata/model/dangling_ref.h"
#include "vexa/metadata/model/metadata_root.h"
#include "vexa/mxf/header/primed_set.h"
#include "vexa/mxf/header/primer.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vexa {

/// The objects that a set holds by strong reference, in the order in which they are to be coded.
using MetadataChildren = std::vector<std::shared_ptr<const MetadataRoot>>;

/// Turns primed sets into objects and back, for one class of set or for a whole family. Ask `canParse` before anything
/// else about a key and `canCode` before anything else about a type; a key or type that was not accepted throws
/// `util::assertion_failure`. A factory is not to be used from two threads at once, not even for questions.
class VEXA_API MXFMetadataFactory {
public:
    /// A new object and the references that it still lacks.
    using Parsed = std::pair<std::shared_ptr<MetadataRoot>, PendingReferences>;
    /// A set and the objects that are to be coded after it.
    using Coded = std::pair<MXFPrimedSet, MetadataChildren>;

    virtual ~MXFMetadataFactory() = default;

    /// Where missing and invalid properties are reported. The factory does not keep the handler alive.
    virtual void setErrorHandler(std::shared_ptr<ErrorHandler> handler) = 0;

    /// Whether sets with this key can be parsed.
    virtual bool canParse(const KLVKey& key) = 0;

    /// A new object with the set's values, and its references, which the caller resolves.
    virtual Parsed parse(const MXFPrimedSet& set) = 0;

    /// The class that `parse` makes of sets with this key.
    virtual const std::type_info& getType(const KLVKey& key) = 0;

    /// Whether objects of exactly this class can be coded.
    virtual bool canCode(const std::type_info& type) = 0;

    /// The object as a set, and its children, which the caller codes too. Throws `util::assertion_failure` when a
    /// reference that is to be written has no target.
    virtual Coded code(std::shared_ptr<const MetadataRoot> object) = 0;

    /// The local tags of the class's properties; 0 asks for a dynamic tag.
    virtual const MXFPrimerByLabel& getSetPrimer(const std::type_info& type) = 0;

    /// The key under which the class is written.
    virtual const KLVKey& getSetKey(const std::type_info& type) = 0;
};

} // namespace vexa
