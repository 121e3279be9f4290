/*
 * Binds the properties of source references and source clips to tags and labels. The source
 * reference factory is an abstract base, and the source clip is the set that can be created.
 */
#include "vexa/metadata/structure/source_clip.h"
#include "vexa/metadata/structure/source_clip_factory.h"

namespace vexa {
namespace {

constexpr std::array sourceReferenceTable{
    row<SourceReference::SourcePackageIDProperty>(0x1101, "06.0e.2b.34.01.01.01.02.06.01.01.03.01.00.00.00"_ul),
    row<SourceReference::SourceTrackIDProperty>(0x1102, "06.0e.2b.34.01.01.01.02.06.01.01.03.02.00.00.00"_ul),
};

// Lists the start position alone; the source package and track IDs are described one level up, in
// sourceReferenceTable.
constexpr std::array sourceClipTable{
    row<SourceClip::StartPositionProperty>(0x1201, "06.0e.2b.34.01.01.01.02.07.02.01.03.01.04.00.00"_ul),
};

} // namespace

SourceReferenceFactory::SourceReferenceFactory()
    : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.10.00"_ul, sourceReferenceTable) {}

std::shared_ptr<SourceClip> SourceClip::create() {
    return std::shared_ptr<SourceClip>(new SourceClip);
}

SourceClipFactory::SourceClipFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.11.00"_ul, sourceClipTable) {}

} // namespace vexa
