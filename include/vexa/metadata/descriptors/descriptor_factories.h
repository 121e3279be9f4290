#pragma once

#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/metadata/descriptors/generic_descriptor.h"
#include "vexa/metadata/descriptors/locators.h"
#include "vexa/metadata/descriptors/mpeg_audio_descriptor.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"
#include "vexa/metadata/model/metadata_object_factory.h"

/// \file
/// The factories of the locators and the essence descriptors.

namespace vexa {

/// The base of the factories of the sets derived from `GenericLocator`.
class VEXA_API GenericLocatorFactory : public AbstractSetFactory<GenericLocator, MetadataObjectFactory> {
protected:
    GenericLocatorFactory();
};

/// Reads and writes `NetworkLocator` sets.
class VEXA_API NetworkLocatorFactory : public SetFactory<NetworkLocator, GenericLocatorFactory> {
public:
    NetworkLocatorFactory();
};

/// Reads and writes `TextLocator` sets.
class VEXA_API TextLocatorFactory : public SetFactory<TextLocator, GenericLocatorFactory> {
public:
    TextLocatorFactory();
};

/// The base of the factories of the sets derived from `GenericDescriptor`.
class VEXA_API GenericDescriptorFactory : public AbstractSetFactory<GenericDescriptor, MetadataObjectFactory> {
protected:
    GenericDescriptorFactory();
};

/// The base of the factories of the sets derived from `FileDescriptor`.
class VEXA_API FileDescriptorFactory : public AbstractSetFactory<FileDescriptor, GenericDescriptorFactory> {
protected:
    FileDescriptorFactory();
};

/// Reads and writes `MultipleDescriptor` sets.
class VEXA_API MultipleDescriptorFactory : public SetFactory<MultipleDescriptor, FileDescriptorFactory> {
public:
    MultipleDescriptorFactory();
};

/// Reads and writes `PictureDescriptor` sets.
class VEXA_API PictureDescriptorFactory : public SetFactory<PictureDescriptor, FileDescriptorFactory> {
public:
    PictureDescriptorFactory();
};

/// Reads and writes `CDCIPictureDescriptor` sets.
class VEXA_API CDCIPictureDescriptorFactory : public SetFactory<CDCIPictureDescriptor, PictureDescriptorFactory> {
public:
    CDCIPictureDescriptorFactory();
};

/// Reads and writes `RGBAPictureDescriptor` sets.
class VEXA_API RGBAPictureDescriptorFactory : public SetFactory<RGBAPictureDescriptor, PictureDescriptorFactory> {
public:
    RGBAPictureDescriptorFactory();
};

/// Reads and writes `MPEGVideoDescriptor` sets.
class VEXA_API MPEGVideoDescriptorFactory : public SetFactory<MPEGVideoDescriptor, CDCIPictureDescriptorFactory> {
public:
    MPEGVideoDescriptorFactory();
};

/// Reads and writes `SoundDescriptor` sets.
class VEXA_API SoundDescriptorFactory : public SetFactory<SoundDescriptor, FileDescriptorFactory> {
public:
    SoundDescriptorFactory();
};

/// Reads and writes `WaveAudioDescriptor` sets.
class VEXA_API WaveAudioDescriptorFactory : public SetFactory<WaveAudioDescriptor, SoundDescriptorFactory> {
public:
    WaveAudioDescriptorFactory();
};

/// Reads and writes `AES3AudioDescriptor` sets.
class VEXA_API AES3AudioDescriptorFactory : public SetFactory<AES3AudioDescriptor, WaveAudioDescriptorFactory> {
public:
    AES3AudioDescriptorFactory();
};

/// Reads and writes `MPEGAudioDescriptor` sets.
class VEXA_API MPEGAudioDescriptorFactory : public SetFactory<MPEGAudioDescriptor, SoundDescriptorFactory> {
public:
    MPEGAudioDescriptorFactory();
};

/// Reads and writes `DataDescriptor` sets.
class VEXA_API DataDescriptorFactory : public SetFactory<DataDescriptor, FileDescriptorFactory> {
public:
    DataDescriptorFactory();
};

/// Reads and writes `VBIDataDescriptor` sets.
class VEXA_API VBIDataDescriptorFactory : public SetFactory<VBIDataDescriptor, DataDescriptorFactory> {
public:
    VBIDataDescriptorFactory();
};

/// Reads and writes `ANCDataDescriptor` sets.
class VEXA_API ANCDataDescriptorFactory : public SetFactory<ANCDataDescriptor, DataDescriptorFactory> {
public:
    ANCDataDescriptorFactory();
};

} // namespace vexa
