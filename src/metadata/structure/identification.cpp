/*
 * Binds the nine identification properties to fixed tags and labels, and passes them to the
 * factory together with the set key.
 */
#include "vexa/metadata/structure/identification.h"
#include "vexa/metadata/structure/identification_factory.h"

namespace vexa {
namespace {

// The rows follow neither tag nor label order: the generation UID comes first with the highest
// tag, 0x3C09. The numbers cannot be derived from each other either, as ProductUID has tag 0x3C05
// but 07 in its label, where VersionString has 05. A new row needs both looked up.
constexpr std::array identificationTable{
    row<Identification::ThisGenerationUIDProperty>(0x3C09, "06.0e.2b.34.01.01.01.02.05.20.07.01.01.00.00.00"_ul),
    row<Identification::CompanyNameProperty>(0x3C01, "06.0e.2b.34.01.01.01.02.05.20.07.01.02.01.00.00"_ul),
    row<Identification::ProductNameProperty>(0x3C02, "06.0e.2b.34.01.01.01.02.05.20.07.01.03.01.00.00"_ul),
    row<Identification::ProductVersionProperty>(0x3C03, "06.0e.2b.34.01.01.01.02.05.20.07.01.04.00.00.00"_ul),
    row<Identification::VersionStringProperty>(0x3C04, "06.0e.2b.34.01.01.01.02.05.20.07.01.05.01.00.00"_ul),
    row<Identification::ProductUIDProperty>(0x3C05, "06.0e.2b.34.01.01.01.02.05.20.07.01.07.00.00.00"_ul),
    row<Identification::ModificationDateProperty>(0x3C06, "06.0e.2b.34.01.01.01.02.07.02.01.10.02.03.00.00"_ul),
    row<Identification::ToolkitVersionProperty>(0x3C07, "06.0e.2b.34.01.01.01.02.05.20.07.01.0a.00.00.00"_ul),
    row<Identification::PlatformProperty>(0x3C08, "06.0e.2b.34.01.01.01.02.05.20.07.01.06.01.00.00"_ul),
};

} // namespace

std::shared_ptr<Identification> Identification::create() {
    return std::shared_ptr<Identification>(new Identification);
}

IdentificationFactory::IdentificationFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.30.00"_ul, identificationTable) {}

} // namespace vexa
