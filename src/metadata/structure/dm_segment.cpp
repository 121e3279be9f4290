/*
 * Binds the properties of descriptive metadata segments and source clips to tags and labels, and
 * pairs each table with its set key in a factory.
 */
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/dm_segment_factory.h"

namespace vexa {
namespace {

// The rows are not sorted by tag: 0x6102 precedes 0x6101.
constexpr std::array dmSegmentTable{
    row<DMSegment::TargetTrackIDsProperty>(0x6102, "06.0e.2b.34.01.01.01.04.01.07.01.05.00.00.00.00"_ul),
    row<DMSegment::DMFrameworkProperty>(0x6101, "06.0e.2b.34.01.01.01.05.06.01.01.04.02.0c.00.00"_ul),
};

// Shares its property name with the segment's row but has its own tag and label, so the two are
// not interchangeable.
constexpr std::array dmSourceClipTable{
    row<DMSourceClip::TargetTrackIDsProperty>(0x6103, "06.0e.2b.34.01.01.01.05.01.07.01.06.00.00.00.00"_ul),
};

} // namespace

std::shared_ptr<DMSegment> DMSegment::create() {
    return std::shared_ptr<DMSegment>(new DMSegment);
}

DMSegmentFactory::DMSegmentFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.41.00"_ul, dmSegmentTable) {}

std::shared_ptr<DMSourceClip> DMSourceClip::create() {
    return std::shared_ptr<DMSourceClip>(new DMSourceClip);
}

DMSourceClipFactory::DMSourceClipFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.45.00"_ul, dmSourceClipTable) {}

} // namespace vexa
