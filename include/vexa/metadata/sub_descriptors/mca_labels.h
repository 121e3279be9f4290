#pragma once

#include "vexa/metadata/sub_descriptors/sub_descriptor.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/uid.h"

#include <string>
#include <vector>

namespace vexa {

/// A multichannel-audio label (SMPTE ST 377-4). Labels name each other by link ID; nothing checks that the other
/// exists.
class VEXA_API MCALabelSubDescriptor : public SubDescriptor {
public:
    VEXA_SET(MCALabelSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<MCALabelSubDescriptor> create();

    /// The registered label that says what the channel or group is.
    VEXA_REQUIRED(KLVKey, LabelDictionaryID, labelDictionaryID)

    /// The identifier by which other labels name this one; initially random.
    VEXA_REQUIRED(MXFUID, LinkID, linkID)

    /// A short mnemonic, such as "chL" or "sg51".
    VEXA_REQUIRED(std::wstring, TagSymbol, tagSymbol)

    /// A name for people to read, such as "Left".
    VEXA_OPTIONAL(std::wstring, TagName, tagName)

    /// The number of the labelled channel within the essence, counted from 1.
    VEXA_OPTIONAL(std::uint32_t, ChannelID, channelID)

    /// The main spoken language, as an RFC 5646 tag.
    VEXA_OPTIONAL(std::string, SpokenLanguage, spokenLanguage)

    /// The title of the programme that the audio belongs to.
    VEXA_OPTIONAL(std::wstring, Title, title)

    /// The version of that programme.
    VEXA_OPTIONAL(std::wstring, TitleVersion, titleVersion)

    /// A finer distinction within the version.
    VEXA_OPTIONAL(std::wstring, TitleSubVersion, titleSubVersion)

    /// The episode of a series.
    VEXA_OPTIONAL(std::wstring, Episode, episode)

    /// What the programme is divided into, such as reels or acts.
    VEXA_OPTIONAL(std::wstring, PartitionKind, partitionKind)

    /// Which of those divisions the audio is.
    VEXA_OPTIONAL(std::wstring, PartitionNumber, partitionNumber)

    /// What the audio is for, such as the main programme or a commentary.
    VEXA_OPTIONAL(std::wstring, AudioContentKind, audioContentKind)

    /// The place of the audio in the mix, such as a final mix or a dialogue stem.
    VEXA_OPTIONAL(std::wstring, AudioElementKind, audioElementKind)

protected:
    MCALabelSubDescriptor() = default;
};

/// Labels one audio channel.
class VEXA_API AudioChannelLabelSubDescriptor : public MCALabelSubDescriptor {
public:
    VEXA_SET(AudioChannelLabelSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<AudioChannelLabelSubDescriptor> create();

    /// The link ID of the soundfield group that the channel belongs to.
    VEXA_OPTIONAL(MXFUID, SoundfieldGroup, soundfieldGroup)

protected:
    AudioChannelLabelSubDescriptor() = default;
};

/// Labels the channels that together form one soundfield, such as 5.1.
class VEXA_API SoundfieldGroupLabelSubDescriptor : public MCALabelSubDescriptor {
public:
    VEXA_SET(SoundfieldGroupLabelSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<SoundfieldGroupLabelSubDescriptor> create();

    /// The link IDs of the groups that this soundfield group belongs to.
    VEXA_OPTIONAL(std::vector<MXFUID>, GroupOfSoundfieldGroups, groupOfSoundfieldGroups)

protected:
    SoundfieldGroupLabelSubDescriptor() = default;
};

/// Labels soundfield groups that are delivered together.
class VEXA_API GroupOfSoundfieldGroupsLabelSubDescriptor : public MCALabelSubDescriptor {
public:
    VEXA_SET(GroupOfSoundfieldGroupsLabelSubDescriptor)

    /// A new object with a fresh instance UID.
    static std::shared_ptr<GroupOfSoundfieldGroupsLabelSubDescriptor> create();

protected:
    GroupOfSoundfieldGroupsLabelSubDescriptor() = default;
};

} // namespace vexa
