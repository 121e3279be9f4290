#pragma once

#include "vexa/metadata/model/model_factory.h"

/// \file
/// One registry for each family of sets beyond the standard ones, from which an application can compose its own.

namespace vexa {

/// Wave and AES3 audio descriptors.
class VEXA_API MXFAES3MetadataModelFactory : public ListedModelFactory {
public:
    MXFAES3MetadataModelFactory();
};

/// MPEG video and audio descriptors, and the MPEG-4 visual, AVC, AAC and HEVC sub-descriptors.
class VEXA_API MXFMPEGMetadataModelFactory : public ListedModelFactory {
public:
    MXFMPEGMetadataModelFactory();
};

/// VBI and ANC data descriptors.
class VEXA_API MXFVBIANCMetadataModelFactory : public ListedModelFactory {
public:
    MXFVBIANCMetadataModelFactory();
};

/// Text-based descriptive metadata.
class VEXA_API MXFTextBasedDMModelFactory : public ListedModelFactory {
public:
    MXFTextBasedDMModelFactory();
};

/// The AS-11 core, UK DPP and segmentation frameworks.
class VEXA_API MXFAMWAMetadataModelFactory : public ListedModelFactory {
public:
    MXFAMWAMetadataModelFactory();
};

/// The look-control sub-descriptor.
class VEXA_API MXFUlvoKWTLModelFactory : public ListedModelFactory {
public:
    MXFUlvoKWTLModelFactory();
};

/// The camera-profile sub-descriptor.
class VEXA_API MXFUlvoKWTLPrivateModelFactory : public ListedModelFactory {
public:
    MXFUlvoKWTLPrivateModelFactory();
};

/// The MP4 video sub-descriptor.
class VEXA_API MP4UlvoMetadataModelFactory : public ListedModelFactory {
public:
    MP4UlvoMetadataModelFactory();
};

} // namespace vexa
