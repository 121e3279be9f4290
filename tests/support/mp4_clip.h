#pragma once

/// \file
/// Puts together the files that the MP4 random reader takes, and opens them.

#include "support/box_builder.h"
#include "support/recorders.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/content_storage.h"
#include "vexa/metadata/structure/package.h"
#include "vexa/metadata/structure/source_clip.h"
#include "vexa/mp4/mp4_reader.h"

namespace vexa::test::mp4 {

/// The tables of samples that follow each other from `offset`. `sizes` is what comes after the flags of "stsz".
inline Data sampleTables(std::uint32_t count, std::uint32_t delta, const Data& sizes, std::uint32_t offset) {
    return table("stts", 2, {count, delta}) + table("stsc", 3, {1, count, 1}) + full("stsz", sizes) +
           table("stco", 1, {offset});
}

/// A track whose samples have one byte each.
inline Data uniformTrack(const Data& handlerType, const std::vector<Data>& entries, std::uint32_t timescale,
                         std::uint32_t delta, std::uint32_t count = 3) {
    Data stsd = u32({entries.size()});
    for (const Data& entry : entries)
        stsd += entry;
    return track({.handlerType = handlerType,
                  .timescale = timescale,
                  .duration = std::uint64_t{delta} * count,
                  .inStbl = full("stsd", stsd) + sampleTables(count, delta, u32({1, count}), 0)});
}

/// High 4:2:2 at level 4 with 10 bits, unless told otherwise.
inline Data avcEntry(std::uint8_t constraints = 0, std::uint8_t chromaFormat = 2) {
    const Data sets = u8({0xE1, 0, 3}) + "sps" + u8({1, 0, 2}) + "pp";
    const Data extension = u8({0xFCU | chromaFormat, 0xFA, 0xFA, 0});
    return visualEntry("avc1", box("avcC", u8({1, 122, constraints, 40, 0xFF}) + sets + extension), 1440, 1080);
}

/// What a clip is made from. The bytes of the realtime-metadata samples come last, so that they can be cut short.
struct Clip {
    Data tracks = uniformTrack("vide", {avcEntry()}, 25, 1);
    std::vector<Data> samples = {};
    Data inFile = {};
    std::uint64_t creationTime = 0;

    Data bytes() const {
        Data data;
        for (const Data& sample : samples)
            data += sample;
        return upToSamples(samplesOffset()) + data;
    }

    std::uint32_t samplesOffset() const { return static_cast<std::uint32_t>(upToSamples(0).size()); }

private:
    Data upToSamples(std::uint32_t offset) const {
        const auto count = static_cast<std::uint32_t>(samples.size());
        Data sizes = u32({0, count});
        for (const Data& sample : samples)
            sizes += u32({sample.size()});
        const Data realtime =
            track({.id = 9, .handlerType = "meta", .duration = count, .inStbl = sampleTables(count, 1, sizes, offset)});
        const Data mvhd =
            full("mvhd", u64({creationTime, 0}) + u32({1000, 0, 0, 0x10000}) + zeros(72) + u32({10}), version1);
        return box("ftyp", "mp42" + zeros(4)) + box("moov", mvhd + tracks + (count != 0 ? realtime : "")) + inFile +
               u32({0}) + "mdat";
    }
};

inline Data xmlBox(const Data& text) {
    return full("meta", handler("nrtm") + full("xml ", text));
}

inline Data realtimeSample(const Data& items, const Data& sets = {}, const Data& trailer = {}) {
    return u16({8 + items.size(), 0, sets.size(), trailer.size()}) + items + sets + trailer;
}

inline Data realtimeItem(std::uint16_t tag, const Data& value) {
    return u16({tag, value.size()}) + value;
}

/// A frame of the second 10:20:30. `rest` is the last seven bytes: three of flags and the binary groups.
inline Data ltcItem(std::uint16_t frame, std::uint16_t rate = 25, std::uint8_t flags = 0, const Data& rest = zeros(7)) {
    return realtimeItem(0xF001, u8({flags, 10, 20, 30}) + u16({frame, rate}) + zeros(1) + rest);
}

inline Data umidItem(char filler, std::size_t size = 32) {
    return realtimeItem(0xF002, Data(size, filler));
}

/// A KLV set with the given length field.
inline Data klvSet(const Data& length, const Data& value) {
    return u32({0x060E2B34, 0x02530101, 0x0C020101, 0x01010000}) + length + value;
}

/// An MP4 random reader with a recorder in every slot, and the ways into its model.
struct OpenClip {
    explicit OpenClip(const Data& file) : stream(std::make_shared<std::stringstream>(file)) {}
    explicit OpenClip(const Clip& clip) : OpenClip(clip.bytes()) {}

    std::shared_ptr<Preface> preface() {
        reader->readMetadata(0);
        return got.metadata.preface();
    }

    std::shared_ptr<SourcePackage> source() {
        return findFirstOfType<SourcePackage>(*preface()->getContentStorage(), &ContentStorage::getPackageCount,
                                              &ContentStorage::getPackageAt);
    }

    template <typename Descriptor = PictureDescriptor>
    std::vector<std::shared_ptr<Descriptor>> descriptors() {
        std::vector<std::shared_ptr<GenericDescriptor>> all{source()->getDescriptor()};
        if (const auto multiple = std::dynamic_pointer_cast<MultipleDescriptor>(all.front())) {
            for (std::size_t index = 0; index < multiple->getSubDescriptorCount(); ++index)
                all.push_back(multiple->getSubDescriptorAt(index));
        }
        std::vector<std::shared_ptr<Descriptor>> found;
        for (const auto& descriptor : all) {
            if (const auto wanted = std::dynamic_pointer_cast<Descriptor>(descriptor))
                found.push_back(wanted);
        }
        return found;
    }

    std::shared_ptr<PictureDescriptor> picture() { return descriptors().at(0); }

    /// A sub-descriptor of the picture; empty when there is none.
    template <typename Set>
    std::shared_ptr<const Set> subDescriptor() {
        return findFirstOfType<Set>(*picture(), &GenericDescriptor::getGenericSubDescriptorCount,
                                    &GenericDescriptor::getGenericSubDescriptorAt,
                                    &GenericDescriptor::hasGenericSubDescriptors);
    }

    /// The first component of a class on any track of the source package; empty when there is none.
    template <typename Set>
    std::shared_ptr<Set> component() {
        const auto package = source();
        for (std::size_t index = 0; index < package->getTrackCount(); ++index) {
            const auto sequence = std::dynamic_pointer_cast<Sequence>(package->getTrackAt(index)->getSegment());
            if (const auto found = std::dynamic_pointer_cast<Set>(sequence->getComponentAt(0)))
                return found;
        }
        return nullptr;
    }

    std::shared_ptr<std::stringstream> stream;
    std::shared_ptr<VEXARandomReader> reader = createVEXAMP4RandomReader(stream);
    Recorders got{*reader};
};

} // namespace vexa::test::mp4
