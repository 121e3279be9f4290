/*
 * Lists the set factories for the basic structure of a model: preface, packages, tracks,
 * components, generic descriptors and label sub-descriptors. Its constructor only builds the list;
 * choosing a factory by key or type happens later, in the search of the model factory.
 */
#include "vexa/metadata/format_model_factory.h"

#include "vexa/metadata/descriptors/descriptor_factories.h"
#include "vexa/metadata/structure/component_factory.h"
#include "vexa/metadata/structure/content_storage_factory.h"
#include "vexa/metadata/structure/dm_segment_factory.h"
#include "vexa/metadata/structure/essence_container_data_factory.h"
#include "vexa/metadata/structure/event_factory.h"
#include "vexa/metadata/structure/identification_factory.h"
#include "vexa/metadata/structure/package_factory.h"
#include "vexa/metadata/structure/preface_factory.h"
#include "vexa/metadata/structure/source_clip_factory.h"
#include "vexa/metadata/structure/track_factory.h"
#include "vexa/metadata/sub_descriptors/sub_descriptor_factories.h"

namespace vexa {

// `SoundDescriptorFactory` is here, but the wave, AES3 and MPEG audio factories are in the lists
// of the extension factories. An object without a factory is not skipped on writing:
// `CodedModel::add()` fails on it. A new structural class therefore has to be added here or in
// another list in use.
MXFFormatMetadataModelFactory::MXFFormatMetadataModelFactory()
    : ListedModelFactory(
          makeFactories<PrefaceFactory, IdentificationFactory, ContentStorageFactory, EssenceContainerDataFactory,
                        NetworkLocatorFactory, TextLocatorFactory, SequenceFactory, SourceClipFactory, FillerFactory,
                        TimelineTrackFactory, EventTrackFactory, StaticTrackFactory, TimecodeComponentFactory,
                        CommentMarkerFactory, DMSegmentFactory, DMSourceClipFactory, MaterialPackageFactory,
                        SourcePackageFactory, MultipleDescriptorFactory, PictureDescriptorFactory,
                        CDCIPictureDescriptorFactory, RGBAPictureDescriptorFactory, SoundDescriptorFactory,
                        DataDescriptorFactory, MCALabelSubDescriptorFactory, AudioChannelLabelSubDescriptorFactory,
                        SoundfieldGroupLabelSubDescriptorFactory, GroupOfSoundfieldGroupsLabelSubDescriptorFactory,
                        ContainerConstraintsSubDescriptorFactory>()) {}

} // namespace vexa
