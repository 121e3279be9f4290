/*
 * Builds the default metadata factory from a fixed list of model factories.
 */
#include "vexa/metadata/default_factory.h"

#include "vexa/metadata/extension_factories.h"
#include "vexa/metadata/format_model_factory.h"

namespace vexa {

// Another model is supported by adding its factory type to this list.
VEXAMetadataFactory::VEXAMetadataFactory()
    : ListedModelFactory(
          makeFactories<MXFFormatMetadataModelFactory, MXFAES3MetadataModelFactory, MXFMPEGMetadataModelFactory,
                        MXFVBIANCMetadataModelFactory, MXFTextBasedDMModelFactory, MXFAMWAMetadataModelFactory,
                        MXFUlvoKWTLModelFactory, MXFUlvoKWTLPrivateModelFactory, MP4UlvoMetadataModelFactory>()) {}

// Each call makes a separate factory, so callers who want to share one must pass the pointer on.
std::shared_ptr<MXFMetadataFactory> createVEXADefaultMetadataFactory() {
    return std::make_shared<VEXAMetadataFactory>();
}

} // namespace vexa
