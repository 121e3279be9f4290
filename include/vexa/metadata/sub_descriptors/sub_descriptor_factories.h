#pragma once

#include "vexa/metadata/model/metadata_object_factory.h"
#include "vexa/metadata/sub_descriptors/aac_audio_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/container_constraints_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mca_labels.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mpeg4_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/ulvo_sub_descriptors.h"

/// \file
/// The factories of the sub-descriptors.

namespace vexa {

/// The base of the factories of the sets derived from `SubDescriptor`.
class VEXA_API SubDescriptorFactory : public AbstractSetFactory<SubDescriptor, MetadataObjectFactory> {
protected:
    SubDescriptorFactory();
};

/// Reads and writes `ContainerConstraintsSubDescriptor` sets.
class VEXA_API ContainerConstraintsSubDescriptorFactory
    : public SetFactory<ContainerConstraintsSubDescriptor, SubDescriptorFactory> {
public:
    ContainerConstraintsSubDescriptorFactory();
};

/// Reads and writes `MCALabelSubDescriptor` sets.
class VEXA_API MCALabelSubDescriptorFactory : public SetFactory<MCALabelSubDescriptor, SubDescriptorFactory> {
public:
    MCALabelSubDescriptorFactory();
};

/// Reads and writes `AudioChannelLabelSubDescriptor` sets.
class VEXA_API AudioChannelLabelSubDescriptorFactory
    : public SetFactory<AudioChannelLabelSubDescriptor, MCALabelSubDescriptorFactory> {
public:
    AudioChannelLabelSubDescriptorFactory();
};

/// Reads and writes `SoundfieldGroupLabelSubDescriptor` sets.
class VEXA_API SoundfieldGroupLabelSubDescriptorFactory
    : public SetFactory<SoundfieldGroupLabelSubDescriptor, MCALabelSubDescriptorFactory> {
public:
    SoundfieldGroupLabelSubDescriptorFactory();
};

/// Reads and writes `GroupOfSoundfieldGroupsLabelSubDescriptor` sets.
class VEXA_API GroupOfSoundfieldGroupsLabelSubDescriptorFactory
    : public SetFactory<GroupOfSoundfieldGroupsLabelSubDescriptor, MCALabelSubDescriptorFactory> {
public:
    GroupOfSoundfieldGroupsLabelSubDescriptorFactory();
};

/// Reads and writes `AVCVideoSubDescriptor` sets.
class VEXA_API AVCVideoSubDescriptorFactory : public SetFactory<AVCVideoSubDescriptor, SubDescriptorFactory> {
public:
    AVCVideoSubDescriptorFactory();
};

/// Reads and writes `HEVCVideoSubDescriptor` sets.
class VEXA_API HEVCVideoSubDescriptorFactory : public SetFactory<HEVCVideoSubDescriptor, SubDescriptorFactory> {
public:
    HEVCVideoSubDescriptorFactory();
};

/// Reads and writes `MPEG4VideoSubDescriptor` sets.
class VEXA_API MPEG4VideoSubDescriptorFactory : public SetFactory<MPEG4VideoSubDescriptor, SubDescriptorFactory> {
public:
    MPEG4VideoSubDescriptorFactory();
};

/// Reads and writes `AACAudioSubDescriptor` sets.
class VEXA_API AACAudioSubDescriptorFactory : public SetFactory<AACAudioSubDescriptor, SubDescriptorFactory> {
public:
    AACAudioSubDescriptorFactory();
};

/// Reads and writes `UlvoLookControlSubDescriptor` sets.
class VEXA_API UlvoLookControlSubDescriptorFactory
    : public SetFactory<UlvoLookControlSubDescriptor, SubDescriptorFactory> {
public:
    UlvoLookControlSubDescriptorFactory();
};

/// Reads and writes `UlvoCamProfileSubDescriptor` sets.
class VEXA_API UlvoCamProfileSubDescriptorFactory
    : public SetFactory<UlvoCamProfileSubDescriptor, SubDescriptorFactory> {
public:
    UlvoCamProfileSubDescriptorFactory();
};

/// Reads and writes `MP4VideoSubDescriptor` sets.
class VEXA_API MP4VideoSubDescriptorFactory : public SetFactory<MP4VideoSubDescriptor, SubDescriptorFactory> {
public:
    MP4VideoSubDescriptorFactory();
};

} // namespace vexa
