/*
 * Decodes the descriptors of the "iods" and "esds" boxes and of object descriptor samples. At each
 * level the fixed fields are read or skipped first, and the nested descriptors are then walked
 * from where the cursor stands, so a field read wrongly misplaces everything below it. Most
 * structures are filled from braced lists, which evaluate from left to right; the order of the
 * reads is therefore the order of the stream.
 */
#include "mp4/box/descriptions/descriptors.h"

namespace vexa::box {
namespace {

namespace tag {
constexpr std::uint32_t elementaryStream = 0x03;
constexpr std::uint32_t decoderConfiguration = 0x04;
constexpr std::uint32_t decoderSpecificInformation = 0x05;
constexpr std::uint32_t ipmpPointer = 0x0A;
constexpr std::uint32_t ipmp = 0x0B;
constexpr std::uint32_t streamInclusion = 0x0E;
constexpr std::uint32_t streamReference = 0x0F;
constexpr std::uint32_t initialObject = 0x10;
constexpr std::uint32_t object = 0x11;
} // namespace tag

namespace command {
constexpr std::uint32_t objectUpdate = 0x01;
constexpr std::uint32_t ipmpUpdate = 0x05;
} // namespace command

/// An object that is described elsewhere, by a URL, is refused.
std::uint16_t readObjectId(Bits& bits) {
    const auto id = bits.take<std::uint16_t>(10);
    require(bits.take(1) == 0);
    return id;
}

void skipStreamFields(Cursor& in) {
    constexpr std::uint8_t dependsOnStream = 0x80;
    constexpr std::uint8_t hasUrl = 0x40;
    constexpr std::uint8_t hasClockStream = 0x20;
    in.skip(2);
    const std::uint8_t flags = in.u8();
    in.skip((flags & dependsOnStream) != 0 ? 2 : 0);
    // The URL is a length byte and that many bytes, and the length is read only when the flag is
    // set. Flags of 0x60 and a length of 5 skip 1 + 5 bytes here and 2 more below.
    in.skip((flags & hasUrl) != 0 ? in.u8() : 0U);
    in.skip((flags & hasClockStream) != 0 ? 2 : 0);
}

ObjectDescriptorSample::Object parseObject(Memory& memory, Cursor in) {
    Bits bits(in);
    ObjectDescriptorSample::Object object{readObjectId(bits), std::nullopt, List<std::uint8_t>(memory)};
    for (LoadedBox& child : descriptors(in)) {
        if (child.type == tag::streamReference) {
            // The argument of value_or is evaluated every time, so later references are read as
            // well, though the first value stays.
            object.firstStream = object.firstStream.value_or(child.payload.u16());
        } else if (child.type == tag::ipmpPointer) {
            object.ipmpPointers.push_back(child.payload.u8());
        }
    }
    return object;
}

/// Calls `visit` with the body of every descriptor of a type in a command that may be absent.
template <class Visit>
void forEachIn(const std::optional<LoadedBox>& update, std::uint32_t type, Visit visit) {
    // An absent command leaves the list that `visit` fills empty.
    if (update) {
        for (const LoadedBox& child : descriptors(update->payload)) {
            if (child.type == type) {
                visit(child.payload);
            }
        }
    }
}

} // namespace

qz9_play_iods_info parseInitialObjectDescriptor(Cursor content) {
    Cursor in = present(descriptors(content).first(tag::initialObject), malformed).payload;
    Bits bits(in);
    // The closing 0 holds the place of the track ID, which comes from a nested descriptor below.
    qz9_play_iods_info info{readObjectId(bits), bits.take(1), in.u8(), in.u8(), in.u8(), in.u8(), in.u8(), 0};
    info.trackId = present(descriptors(in).first(tag::streamInclusion), malformed).payload.u32();
    return info;
}

ElementaryStream::ElementaryStream(Cursor in) {
    in.fullBox();
    // Set before the walk, so the body is there even when no stream descriptor is found.
    body = {in.rest()};
    auto stream = descriptors(in).first(tag::elementaryStream);
    if (!stream) {
        return;
    }
    skipStreamFields(stream->payload);
    if (auto configuration = descriptors(stream->payload).first(tag::decoderConfiguration)) {
        Cursor& fields = configuration->payload;
        Bits bits(fields);
        // Whole bytes come from `fields` and single bits from `bits`, so these reads must keep
        // their order. The length stays 0 unless the specific information is found.
        decoderConfiguration = {fields.u8(), bits.take(6), bits.take(1), fields.u24(), fields.u32(), fields.u32(), 0};
        if (const auto specific = descriptors(fields).first(tag::decoderSpecificInformation)) {
            specificInformation = {specific->payload.rest()};
            decoderConfiguration->specificInfoLength = specificInformation.length();
        }
    }
}

// The sample is loaded whole, and block_ keeps its bytes for as long as the IPMP entries refer to
// them.
ObjectDescriptorSample::ObjectDescriptorSample(const File& file, Span sample)
    : objects(file.memory()), ipmps(file.memory()), block_(file.load(sample)) {
    const auto [objectUpdate, ipmpUpdate] =
        descriptors(block_.cursor()).firstOfEach(command::objectUpdate, command::ipmpUpdate);
    forEachIn(objectUpdate, tag::object, [&](Cursor in) { objects.push_back(parseObject(file.memory(), in)); });
    forEachIn(ipmpUpdate, tag::ipmp, [&](Cursor in) {
        // The count and the data cover the same bytes: a 10-byte body has 7 left after the 3 bytes
        // of fields.
        ipmps.push_back({{in.u8(), in.u16(), countOf(in.rest())}, {in.rest()}});
    });
}

} // namespace vexa::box
