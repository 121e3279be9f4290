/*
 * Bundles set factories into model factories, one for each group of extension sets, by passing a
 * list from `makeFactories` to `ListedModelFactory`. No set factory is in two of these lists, so a
 * model that mixes the groups needs several of the model factories together.
 */
#include "vexa/metadata/extension_factories.h"

#include "vexa/metadata/descriptive/descriptive_factories.h"
#include "vexa/metadata/descriptors/descriptor_factories.h"
#include "vexa/metadata/sub_descriptors/sub_descriptor_factories.h"

namespace vexa {

// The order of the two has no effect. Their set keys differ, and `MetadataRootFactory::canCode()`
// compares exact types, so neither takes the other's objects even where one class derives from the
// other.
MXFAES3MetadataModelFactory::MXFAES3MetadataModelFactory()
    : ListedModelFactory(makeFactories<WaveAudioDescriptorFactory, AES3AudioDescriptorFactory>()) {}

MXFMPEGMetadataModelFactory::MXFMPEGMetadataModelFactory()
    : ListedModelFactory(
          makeFactories<MPEGVideoDescriptorFactory, MPEG4VideoSubDescriptorFactory, MPEGAudioDescriptorFactory,
                        AVCVideoSubDescriptorFactory, AACAudioSubDescriptorFactory, HEVCVideoSubDescriptorFactory>()) {}

MXFVBIANCMetadataModelFactory::MXFVBIANCMetadataModelFactory()
    : ListedModelFactory(makeFactories<VBIDataDescriptorFactory, ANCDataDescriptorFactory>()) {}

MXFTextBasedDMModelFactory::MXFTextBasedDMModelFactory()
    : ListedModelFactory(
          makeFactories<TextBasedDMFrameworkFactory, TextBasedObjectFactory, GenericStreamTextBasedSetFactory,
                        UTF8TextBasedSetFactory, UTF16TextBasedSetFactory>()) {}

MXFAMWAMetadataModelFactory::MXFAMWAMetadataModelFactory()
    : ListedModelFactory(makeFactories<AS11CoreFrameworkFactory, AS11UKDPPFrameworkFactory,
                                       DMSegmentationFrameworkFactory, AS11SegmentationFrameworkFactory>()) {}

MXFUlvoKWTLModelFactory::MXFUlvoKWTLModelFactory()
    : ListedModelFactory(makeFactories<UlvoLookControlSubDescriptorFactory>()) {}

// Neither this list nor that of `MXFUlvoKWTLModelFactory` includes the other, so a model with both
// kinds of sub-descriptor needs both factories.
MXFUlvoKWTLPrivateModelFactory::MXFUlvoKWTLPrivateModelFactory()
    : ListedModelFactory(makeFactories<UlvoCamProfileSubDescriptorFactory>()) {}

MP4UlvoMetadataModelFactory::MP4UlvoMetadataModelFactory()
    : ListedModelFactory(makeFactories<MP4VideoSubDescriptorFactory>()) {}

} // namespace vexa
