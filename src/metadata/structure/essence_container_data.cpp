/*
 * Binds the properties of essence container data to labels, with fixed local tags for three of
 * them and dynamic tags for the other four, and passes the table to the factory with the set key.
 */
#include "vexa/metadata/structure/essence_container_data.h"
#include "vexa/metadata/structure/essence_container_data_factory.h"

namespace vexa {
namespace {

// Tag and label do not run in step: IndexSID has the lower tag, 0x3F06, but the higher label,
// 04.05 against 04.04 for BodySID. Rows with dynamicTag have no fixed number, so the primer of a
// file has to tell which tag stands for the label.
constexpr std::array essenceContainerDataTable{
    row<EssenceContainerData::LinkedPackageUIDProperty>(0x2701, "06.0e.2b.34.01.01.01.02.06.01.01.06.01.00.00.00"_ul),
    row<EssenceContainerData::IndexSIDProperty>(0x3F06, "06.0e.2b.34.01.01.01.04.01.03.04.05.00.00.00.00"_ul),
    row<EssenceContainerData::BodySIDProperty>(0x3F07, "06.0e.2b.34.01.01.01.04.01.03.04.04.00.00.00.00"_ul),
    row<EssenceContainerData::PrecedingIndexTableProperty>(dynamicTag,
                                                           "06.0e.2b.34.01.01.01.0e.04.04.05.04.00.00.00.00"_ul),
    row<EssenceContainerData::SingularPartitionUsageProperty>(dynamicTag,
                                                              "06.0e.2b.34.01.01.01.0e.04.06.02.07.00.00.00.00"_ul),
    row<EssenceContainerData::FollowingIndexTableProperty>(dynamicTag,
                                                           "06.0e.2b.34.01.01.01.0e.04.04.05.05.00.00.00.00"_ul),
    row<EssenceContainerData::SparseProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.04.04.05.06.00.00.00.00"_ul),
};

} // namespace

std::shared_ptr<EssenceContainerData> EssenceContainerData::create() {
    return std::shared_ptr<EssenceContainerData>(new EssenceContainerData);
}

EssenceContainerDataFactory::EssenceContainerDataFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.23.00"_ul, essenceContainerDataTable) {}

} // namespace vexa
