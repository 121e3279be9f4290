/*
 * Gathers the factories of the four acquisition sets into one model factory, which the coder and
 * the parser each hold.
 */
#include "vexa/acquisition/model_factory.h"

#include "vexa/acquisition/set_factories.h"

namespace vexa {

MXFAcquisitionMetadataModelFactory::MXFAcquisitionMetadataModelFactory()
    : ListedModelFactory(makeFactories<LensUnitMetadataFactory, CameraUnitMetadataFactory, ExifGPSMetadataFactory,
                                       UserDefinedAcquisitionMetadataFactory>()) {}

} // namespace vexa
