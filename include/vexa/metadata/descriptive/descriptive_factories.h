#pragma once

#include "vexa/metadata/descriptive/as11_core_framework.h"
#include "vexa/metadata/descriptive/as11_uk_dpp_framework.h"
#include "vexa/metadata/descriptive/segmentation_frameworks.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"
#include "vexa/metadata/descriptive/text_based_objects.h"
#include "vexa/metadata/structure/descriptive_metadata_factory.h"

/// \file
/// The factories of the text-based and AS-11 descriptive metadata.

namespace vexa {

/// Reads and writes `TextBasedObject` sets.
class VEXA_API TextBasedObjectFactory : public SetFactory<TextBasedObject, DescriptiveMetadataObjectFactory> {
public:
    TextBasedObjectFactory();
};

/// Reads and writes `GenericStreamTextBasedSet` sets, with BER item lengths when a value needs them.
class VEXA_API GenericStreamTextBasedSetFactory : public SetFactory<GenericStreamTextBasedSet, TextBasedObjectFactory> {
public:
    GenericStreamTextBasedSetFactory();

protected:
    bool allowBERLengths() override { return true; }
};

/// Reads and writes `UTF8TextBasedSet` sets, with BER item lengths when a value needs them.
class VEXA_API UTF8TextBasedSetFactory : public SetFactory<UTF8TextBasedSet, TextBasedObjectFactory> {
public:
    UTF8TextBasedSetFactory();

protected:
    bool allowBERLengths() override { return true; }
};

/// Reads and writes `UTF16TextBasedSet` sets, with BER item lengths when a value needs them.
class VEXA_API UTF16TextBasedSetFactory : public SetFactory<UTF16TextBasedSet, TextBasedObjectFactory> {
public:
    UTF16TextBasedSetFactory();

protected:
    bool allowBERLengths() override { return true; }
};

/// Reads and writes `TextBasedDMFramework` sets.
class VEXA_API TextBasedDMFrameworkFactory
    : public SetFactory<TextBasedDMFramework, DescriptiveMetadataFrameworkFactory> {
public:
    TextBasedDMFrameworkFactory();
};

/// Reads and writes `AS11CoreFramework` sets.
class VEXA_API AS11CoreFrameworkFactory : public SetFactory<AS11CoreFramework, DescriptiveMetadataFrameworkFactory> {
public:
    AS11CoreFrameworkFactory();
};

/// Reads and writes `AS11UKDPPFramework` sets.
class VEXA_API AS11UKDPPFrameworkFactory : public SetFactory<AS11UKDPPFramework, DescriptiveMetadataFrameworkFactory> {
public:
    AS11UKDPPFrameworkFactory();
};

/// Reads and writes `DMSegmentationFramework` sets.
class VEXA_API DMSegmentationFrameworkFactory
    : public SetFactory<DMSegmentationFramework, DescriptiveMetadataFrameworkFactory> {
public:
    DMSegmentationFrameworkFactory();
};

/// Reads and writes `AS11SegmentationFramework` sets.
class VEXA_API AS11SegmentationFrameworkFactory
    : public SetFactory<AS11SegmentationFramework, DMSegmentationFrameworkFactory> {
public:
    AS11SegmentationFrameworkFactory();
};

} // namespace vexa
