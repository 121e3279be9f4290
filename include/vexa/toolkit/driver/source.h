#pragma once

#include "vexa/formats/as11/as11_metadata.h"
#include "vexa/formats/master_metadata.h"
#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/export.h"
#include "vexa/util/uid_generator.h"

#include <cstdint>
#include <memory>

namespace vexa {

/// The bytes of one essence element. They stay valid for as long as the buffer is held.
class VEXA_API VEXASourceBuffer {
public:
    virtual ~VEXASourceBuffer() = default;

    /// The first byte.
    virtual const std::uint8_t* data() const = 0;

    /// The number of bytes.
    virtual std::uint64_t size() const = 0;
};

/// What an application implements to have `VEXADriver` write a file: the material as a whole, and the current edit
/// unit. An element may be asked for twice within an edit unit. An empty buffer or pointer is an element without bytes.
///
/// A source can answer through `getPictureElement` and `getSoundElement` alone; the operations for single formats are
/// asked only when those give an empty pointer.
class VEXA_API VEXASource {
public:
    /// An element, which the driver holds only while it writes it.
    using Buffer = std::shared_ptr<const VEXASourceBuffer>;

    virtual ~VEXASource() = default;

    /// The description of the material.
    virtual std::shared_ptr<VEXAMasterMetadata> getMasterMetadata() = 0;

    /// Where the instance UIDs come from; an empty pointer stands for random ones.
    virtual std::shared_ptr<MXFUIDGenerator> getUIDGenerator() = 0;

    /// Whether the system items carry `getPictureMetadata`.
    virtual bool hasPictureMetadata() = 0;

    /// Whether each index table segment gets a body partition, so that the file can be read while it grows.
    virtual bool isSegmented() = 0;

    /// The first byte of the length field of HEVC pictures: 0x83 below 16 MiB.
    virtual std::uint8_t getBERLengthForm() = 0;

    /// Whether all edit units have the same size.
    virtual bool isCBE() = 0;

    /// The number of the current edit unit, -1 before the first. For the application: the driver never asks.
    virtual std::int64_t getPosition() = 0;

    /// Goes back to before the first edit unit. For the application: the driver never asks.
    virtual void rewind() = 0;

    /// Moves on to the next edit unit, the first at first; false when there is none.
    virtual bool nextEditUnit() = 0;

    /// The user stamp of the system item; one of kind 0 stands for the timecode that the master metadata implies.
    virtual SMPTE326MDateTime getUserStamp() = 0;

    /// The package metadata of the system item, as `createVEXAPackageMetadata` makes it.
    virtual MXFSystemItems getPackageMetadata() = 0;

    /// The picture metadata of the system item.
    virtual MXFSystemItems getPictureMetadata() = 0;

    /// The picture of D-10.
    virtual Buffer getD10PictureElement() = 0;

    /// The eight-channel AES3 element of D-10.
    virtual Buffer getD10SoundElement() = 0;

    /// The DV frame.
    virtual Buffer getCompoundElement() = 0;

    /// The picture of MPEG-2 long GOP or of the MPEG-4 studio profile.
    virtual Buffer getMPEGPictureElement() = 0;

    /// The Ulvo raw picture.
    virtual Buffer getRawPictureElement() = 0;

    /// The AVC access unit.
    virtual Buffer getAVCPictureElement() = 0;

    /// The samples of one AES3 sound track.
    virtual Buffer getChannelSoundElement(std::uint32_t channel) = 0;

    /// The picture of any format; `channel` is the element number of its key.
    virtual Buffer getPictureElement(VEXAEssenceFormat::Enum format, std::uint32_t channel) = 0;

    /// The samples of one sound track of any format.
    virtual Buffer getSoundElement(VEXAEssenceFormat::Enum format, std::uint32_t channel) = 0;

    /// The ancillary data.
    virtual Buffer getDataElement() = 0;
};

/// The source of an AS-11 programme, to be written with a `VEXAAS11DriverConfiguration`.
class VEXA_API VEXAAS11Source : public VEXASource {
public:
    /// The programme's descriptive metadata.
    virtual std::shared_ptr<VEXAAS11Metadata> getAS11Metadata() = 0;
};

} // namespace vexa
