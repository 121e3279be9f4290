/*
 * Binds the properties of the component sets to MXF local tags and universal labels, and gives the
 * factories their set keys. A table lists what its own class adds; segment and filler add nothing
 * and pass no table. The abstract factories serve as bases, while filler, sequence and timecode
 * component can be created.
 */
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/component_factory.h"

namespace vexa {
namespace {

// The array size is deduced, so a new row needs no count. As constants the tables are ready before
// any factory is constructed, even a static one.
constexpr std::array componentTable{
    row<Component::DataDefinitionProperty>(0x0201, "06.0e.2b.34.01.01.01.02.04.07.01.00.00.00.00.00"_ul),
    row<Component::DurationProperty>(0x0202, "06.0e.2b.34.01.01.01.02.07.02.02.01.01.03.00.00"_ul),
};

constexpr std::array sequenceTable{
    row<Sequence::ComponentProperty>(0x1001, "06.0e.2b.34.01.01.01.02.06.01.01.04.06.09.00.00"_ul),
};

constexpr std::array timecodeComponentTable{
    row<TimecodeComponent::StartTimecodeProperty>(0x1501, "06.0e.2b.34.01.01.01.02.07.02.01.03.01.05.00.00"_ul),
    row<TimecodeComponent::RoundedTimecodeBaseProperty>(0x1502, "06.0e.2b.34.01.01.01.02.04.04.01.01.02.06.00.00"_ul),
    row<TimecodeComponent::DropFrameProperty>(0x1503, "06.0e.2b.34.01.01.01.01.04.04.01.01.05.00.00.00"_ul),
};

} // namespace

ComponentFactory::ComponentFactory()
    : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.02.00"_ul, componentTable) {}

SegmentFactory::SegmentFactory() : AbstractSetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.03.00"_ul) {}

std::shared_ptr<Filler> Filler::create() {
    // Calling new inside the member works even with a constructor that is not public, which
    // std::make_shared could not reach.
    return std::shared_ptr<Filler>(new Filler);
}

FillerFactory::FillerFactory() : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.09.00"_ul) {}

std::shared_ptr<Sequence> Sequence::create() {
    return std::shared_ptr<Sequence>(new Sequence);
}

SequenceFactory::SequenceFactory() : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.0f.00"_ul, sequenceTable) {}

std::shared_ptr<TimecodeComponent> TimecodeComponent::create() {
    return std::shared_ptr<TimecodeComponent>(new TimecodeComponent);
}

TimecodeComponentFactory::TimecodeComponentFactory()
    : SetFactory("06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.14.00"_ul, timecodeComponentTable) {}

} // namespace vexa
