#include "support/clip_source.h"
#include "support/failure.h"
#include "vexa/util/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <streambuf>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;

/// Takes what fits its room and records each write that reaches it, as an unbuffered device does.
class RecordingSink : public std::streambuf {
public:
    struct Write {
        const char* data;
        std::size_t size;
    };

    explicit RecordingSink(std::size_t room) : room_(room) {}

    Bytes bytes;
    std::vector<Write> writes;

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        writes.push_back({data, static_cast<std::size_t>(count)});
        const auto taken = std::min(static_cast<std::size_t>(count), room_ - bytes.size());
        bytes.insert(bytes.end(), data, data + taken);
        return static_cast<std::streamsize>(taken);
    }
    int_type overflow(int_type byte) override {
        const char single = traits_type::to_char_type(byte);
        return xsputn(&single, 1) == 1 ? byte : traits_type::eof();
    }

private:
    std::size_t room_;
};

/// Passes every call on to a writer of the kit, which then cannot tell that a driver is its caller.
class ForwardingWriter : public VEXAWriter {
public:
    explicit ForwardingWriter(std::shared_ptr<VEXAWriter> writer) : writer_(std::move(writer)) {}

    void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) override {
        writer_->setMetadataFactory(std::move(factory));
    }
    void setIndexKAGSize(std::uint32_t kagSize) override { writer_->setIndexKAGSize(kagSize); }
    void setDynamicTags(const MXFPrimer& tags) override { writer_->setDynamicTags(tags); }
    MXFStructureHandler& getStructureHandler() override { return writer_->getStructureHandler(); }
    VEXAMetadataHandler& getMetadataHandler() override { return writer_->getMetadataHandler(); }
    MXFIndexHandler& getIndexHandler() override { return writer_->getIndexHandler(); }
    const Locator& getEssenceLocator() override { return writer_->getEssenceLocator(); }
    MXFGCStructureHandler& getGCStructureHandler() override { return writer_->getGCStructureHandler(); }
    MXFSDTICPSystemHandler& getSDTICPSystemHandler() override { return writer_->getSDTICPSystemHandler(); }
    MXFGWProxySystemHandler& getGWProxySystemHandler() override { return writer_->getGWProxySystemHandler(); }
    MXFGCEssenceHandler& getEssenceHandler() override { return writer_->getEssenceHandler(); }

private:
    std::shared_ptr<VEXAWriter> writer_;
};

/// A clip that notes how far the file has come each time that the driver asks for the next edit unit.
class WatchedClip : public ClipSource {
public:
    WatchedClip(const ClipSource& clip, const RecordingSink& sink) : ClipSource(clip), sink_(sink) {}

    bool nextEditUnit() override {
        reached.push_back(sink_.bytes.size());
        writesBefore.push_back(sink_.writes.size());
        return ClipSource::nextEditUnit();
    }

    std::vector<std::size_t> reached;
    std::vector<std::size_t> writesBefore;

private:
    const RecordingSink& sink_;
};

struct Outcome {
    std::string failure;
    Bytes bytes;
    std::vector<std::size_t> reached;

    bool operator==(const Outcome&) const = default;
};

/// Writes a clip into a sink of `room` bytes, through a writer of the kit or through one that only forwards to it.
Outcome writeClip(const ClipSource& clip, bool forwarded, std::size_t room = SIZE_MAX) {
    RecordingSink sink(room);
    const auto source = std::make_shared<WatchedClip>(clip, sink);
    source->rewind();
    std::shared_ptr writer = createVEXAWriter(std::make_shared<std::ostream>(&sink));
    if (forwarded)
        writer = std::make_shared<ForwardingWriter>(writer);
    const std::string failure =
        messageOf<util::assertion_failure>([&] { createVEXADriver(source)->run(std::move(writer)); });
    return {failure, sink.bytes, source->reached};
}

std::shared_ptr<ClipSource> clipWithSound(Format::Enum format, std::uint32_t tracks) {
    auto clip = sampleClip(format);
    clip->metadata->channelCount = tracks;
    clip->fillWithPatterns();
    clip->metadata->duration = clip->length = 3;
    return clip;
}

TEST(DriverWrites, AContentPackageBesideItsLargePictureInOneWrite) {
    const auto clip = clipWithSound(Format::vc3AES3, 8);
    RecordingSink sink(SIZE_MAX);
    const auto source = std::make_shared<WatchedClip>(*clip, sink);
    createVEXADriver(source)->run(createVEXAWriter(std::make_shared<std::ostream>(&sink)));

    ASSERT_EQ(source->writesBefore.size(), 4U);
    for (std::size_t unit = 0; unit < 3; ++unit) {
        SCOPED_TRACE("edit unit " + std::to_string(unit));
        const auto first = sink.writes.begin() + static_cast<std::ptrdiff_t>(source->writesBefore[unit]);
        const auto last = sink.writes.begin() + static_cast<std::ptrdiff_t>(source->writesBefore[unit + 1]);
        // The system item and the picture's key and length, the picture straight from the source, then the sound.
        ASSERT_EQ(last - first, 3);
        const Bytes& picture = source->pictures[unit % source->pictures.size()];
        EXPECT_EQ(first[1].data, util::asChars(picture.data()));
        EXPECT_EQ(first[1].size, picture.size());
        EXPECT_EQ(first[0].size + first[1].size + first[2].size, source->reached[unit + 1] - source->reached[unit]);
    }
}

TEST(DriverWrites, LeaveTheStreamAsWritingEachEventAtOnceDoes) {
    std::vector<std::shared_ptr<ClipSource>> clips{clipWithSound(Format::vc3AES3, 8), clipWithSound(Format::d10, 8),
                                                   clipWithSound(Format::mpegAES3, 2)};
    // A clip that fails in its second edit unit, after its picture and its first sound track.
    clips.push_back(clipWithSound(Format::vc3AES3, 4));
    clips.back()->sounds[1][1].push_back(0);

    for (const auto& clip : clips) {
        SCOPED_TRACE(util::toHex(clip->metadata->essenceFormat, 4));
        const Outcome expected = writeClip(*clip, true);
        EXPECT_EQ(writeClip(*clip, false), expected);
        EXPECT_EQ(expected.reached.size(), expected.failure == "no exception" ? 4U : 2U);
        // The device fills up anywhere in the file, also in the middle of a large element.
        for (std::size_t room = 0; room < expected.bytes.size(); room += expected.bytes.size() / 37 + 1) {
            const Outcome full = writeClip(*clip, true, room);
            ASSERT_EQ(writeClip(*clip, false, room), full) << room;
            EXPECT_EQ(full.failure, "assertion failure: successful write()");
        }
    }
}

} // namespace
} // namespace vexa::test
