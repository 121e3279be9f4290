/*
 * Binds the preface properties to labels and, except for one, to fixed local tags, and gives the
 * factory this table with the set key.
 */
#include "vexa/metadata/structure/preface.h"
#include "vexa/metadata/structure/preface_factory.h"

namespace vexa {
namespace {

// Rows are not in tag order: Identification, 0x3B06, and ContentStorage, 0x3B03, follow
// PrimaryPackage, 0x3B08. RIPPresent has no fixed tag, so its label is what identifies it and the
// primer has to supply the number.
constexpr std::array prefaceTable{
    row<Preface::LastModifiedDateProperty>(0x3B02, "06.0e.2b.34.01.01.01.02.07.02.01.10.02.04.00.00"_ul),
    row<Preface::VersionProperty>(0x3B05, "06.0e.2b.34.01.01.01.02.03.01.02.01.05.00.00.00"_ul),
    row<Preface::ObjectModelVersionProperty>(0x3B07, "06.0e.2b.34.01.01.01.02.03.01.02.01.04.00.00.00"_ul),
    row<Preface::PrimaryPackageProperty>(0x3B08, "06.0e.2b.34.01.01.01.04.06.01.01.04.01.08.00.00"_ul),
    row<Preface::IdentificationProperty>(0x3B06, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.04.00.00"_ul),
    row<Preface::ContentStorageProperty>(0x3B03, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.01.00.00"_ul),
    row<Preface::OperationalPatternProperty>(0x3B09, "06.0e.2b.34.01.01.01.05.01.02.02.03.00.00.00.00"_ul),
    row<Preface::EssenceContainersProperty>(0x3B0A, "06.0e.2b.34.01.01.01.05.01.02.02.10.02.01.00.00"_ul),
    row<Preface::DMSchemesProperty>(0x3B0B, "06.0e.2b.34.01.01.01.05.01.02.02.10.02.02.00.00"_ul),
    row<Preface::RIPPresentProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.04.04.05.03.00.00.00.00"_ul),
};

} // namespace

std::shared_ptr<Preface> Preface::create() {
    return std::shared_ptr<Preface>(new Preface);
}

PrefaceFactory::PrefaceFactory() : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.2f.00"_ul, prefaceTable) {}

} // namespace vexa
