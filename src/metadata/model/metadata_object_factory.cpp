/*
 * Supplies the set key of `MetadataObject` and the tag and label of its generation UID to
 * `AbstractSetFactory`.
 */
#include "vexa/metadata/model/metadata_object_factory.h"

namespace vexa {
namespace {

constexpr std::array metadataObjectTable{
    row<MetadataObject::GenerationUIDProperty>(0x0102, "06.0e.2b.34.01.01.01.02.05.20.07.01.08.00.00.00"_ul),
};

} // namespace

MetadataObjectFactory::MetadataObjectFactory()
    : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.01.00"_ul, metadataObjectTable) {}

} // namespace vexa
