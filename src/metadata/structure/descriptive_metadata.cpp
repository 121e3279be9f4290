/*
 * Gives the two abstract descriptive metadata factories their set keys; neither passes a property
 * table, so they add no rows here.
 */
#include "vexa/metadata/structure/descriptive_metadata.h"
#include "vexa/metadata/structure/descriptive_metadata_factory.h"

namespace vexa {

DescriptiveMetadataFrameworkFactory::DescriptiveMetadataFrameworkFactory()
    : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.04.01.00.00.00.00"_ul) {}

DescriptiveMetadataObjectFactory::DescriptiveMetadataObjectFactory()
    : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.04.00.00.00.00.00"_ul) {}

} // namespace vexa
