/*
 * Checks the plain, verifying and rewriting writers by the bytes they leave behind and by reading
 * the results again. The plain writer is tested on the fill key version, failing output and
 * clashing tags. The verifying writer gets an existing file and must accept or refuse a second run
 * of the same events without changing a byte. The rewriter must first be fed the structure and
 * index of the file by a reader; after that it can replace metadata or an edit unit in place, and
 * the rest of the file must stay as it was.
 */
#include "vexa/toolkit/writer.h"

#include "support/failure.h"
#include "support/media.h"
#include "support/recorders.h"
#include "support/temporary_file.h"
#include "toolkit/hand_driven_clip.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/verifying_handler.h"
#include "vexa/metadata/default_factory.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/toolkit/devices/file_device.h"
#include "vexa/toolkit/reader.h"
#include "vexa/toolkit/rewriter.h"
#include "vexa/toolkit/verifying_writer.h"

#include <boost/iostreams/stream.hpp>
#include <gmock/gmock.h>

namespace vexa {
namespace {

using namespace test;
using testing::StartsWith;

std::shared_ptr<std::fstream> openForUpdate(const TemporaryFile& file) {
    // Opening for both input and output keeps the present content, which output alone would
    // truncate.
    return std::make_shared<std::fstream>(file.path, std::ios::in | std::ios::out | std::ios::binary);
}

std::shared_ptr<SourcePackage> sourcePackage(Preface& model) {
    return std::dynamic_pointer_cast<SourcePackage>(model.getContentStorage()->getPackageAt(1));
}

TEST(Writer, FillKeyVersionFollowsTheHeaderPartition) {
    // An offset equal to the file size means that the key was not found.
    const auto hasFillKey = [](const Bytes& file, std::uint8_t version) {
        return offsetOf(fillItemKey.with(KLVKey::versionByte, version).bytes, file) < std::ssize(file);
    };
    HandDrivenClip clip;
    EXPECT_TRUE(hasFillKey(clip.bytes(), 2));
    EXPECT_FALSE(hasFillKey(clip.bytes(), 1));
    clip.minorVersion = 2;
    EXPECT_TRUE(hasFillKey(clip.bytes(), 1));
    EXPECT_FALSE(hasFillKey(clip.bytes(), 2));
}

TEST(Writer, OnlyTheWriterTakesMPEGInTheHeaderPartitionForVersion2) {
    const auto versions = [](std::uint16_t minorVersion, std::uint32_t bodySID) {
        MXFPartitionPack pack;
        pack.minorVersion = minorVersion;
        pack.bodySID = bodySID;
        pack.essenceContainers = {essenceContainers::mpegVideo};
        const auto written = streamOf({}), rewritten = streamOf({});
        const auto writer = createVEXAWriter(written);
        const auto rewriter = createVEXARewriter(rewritten);
        for (auto* handler : {&writer->getStructureHandler(), &rewriter->getInitializingStructureHandler()}) {
            handler->startStream();
            handler->partitionPack(partitionPackKey(PartitionKind::header, PartitionStatus::closedComplete), pack, 0);
        }
        // The chosen version is read back from the streams, not from the handlers.
        return std::pair<int, int>(getFillItemKeyVersion(*written), getFillItemKeyVersion(*rewritten));
    };
    // With minor version 2, MPEG essence in the header partition makes the writer choose 2, but
    // not the rewriter. Without a body SID neither does, and with minor version 3 both do.
    EXPECT_EQ(versions(2, 1), std::pair(2, 0));
    EXPECT_EQ(versions(2, 0), std::pair(0, 0));
    EXPECT_EQ(versions(3, 0), std::pair(2, 2));
}

TEST(Writer, AFullDiskAlwaysEndsInAnException) {
    struct FullDisk : std::streambuf {
        std::streamsize xsputn(const char*, std::streamsize count) override {
            // Just one write comes up short. The counter is negative afterwards and later writes
            // succeed again, so the writer has to notice the failure at that very write.
            return writesLeft-- == 0 ? count / 2 : count;
        }
        int writesLeft = 0;
    };
    const HandDrivenClip clip;
    // Tries each of the first writes and then samples: from 21 it jumps to 36, goes on one by one
    // to 42, and jumps to 57.
    for (int failing = 0;; failing += failing < 20 || failing % 7 != 0 ? 1 : 15) {
        FullDisk disk;
        disk.writesLeft = failing;
        const std::string outcome = messageOf<util::assertion_failure>(
            [&] { clip.writeTo(*createVEXAWriter(std::make_shared<std::ostream>(&disk))); });
        // The counter did not drop below zero, so the whole clip was written before the failing
        // write came up. The lower limit makes sure that the loop has tried enough writes to mean
        // something.
        if (disk.writesLeft >= 0) {
            EXPECT_GT(failing, 300);
            break;
        }
        ASSERT_EQ(outcome, "assertion failure: successful write()") << failing;
    }
    EXPECT_CHECK_FAILS(createVEXAWriter(nullptr), "has stream");
    EXPECT_CHECK_FAILS(createVerifyingVEXAWriter(nullptr), "has stream");
    EXPECT_CHECK_FAILS(createVEXARewriter(nullptr), "has stream");
}

TEST(Writer, PresetTagsResolveAClashBetweenAVCAndHEVC) {
    HandDrivenClip clip;
    // Twice the usual space, for the sub-descriptors added below.
    clip.headerByteCount = 16384;
    const auto descriptor = sourcePackage(*clip.model)->getDescriptor();
    descriptor->removeGenericSubDescriptors();
    descriptor->addGenericSubDescriptor(AVCVideoSubDescriptor::create());
    descriptor->addGenericSubDescriptor(HEVCVideoSubDescriptor::create());
    EXPECT_CHECK_FAILS(clip.bytes(), "consistent primer entry");

    const auto factory = createVEXADefaultMetadataFactory();
    ASSERT_TRUE(factory->canCode(typeid(HEVCVideoSubDescriptor)));
    MXFPrimer presets;
    for (const auto& [label, tag] : factory->getSetPrimer(typeid(HEVCVideoSubDescriptor))) {
        // Tags from 0x8000 up are the dynamic ones. Moving them by 0x1000, so that 0x8001 becomes
        // 0x9001, keeps the HEVC set clear of the AVC set.
        if (tag >= 0x8000)
            presets.emplace_back(tag + 0x1000, label);
    }
    const auto stream = std::make_shared<std::ostringstream>();
    const auto writer = createVEXAWriter(stream);
    writer->setDynamicTags(presets);
    writer->setMetadataFactory(nullptr);
    clip.writeTo(*writer);

    const auto read = readAll(streamOf(bytesOf(stream->str())));
    EXPECT_THAT(read->errors.reports, testing::IsEmpty());
    EXPECT_EQ(sourcePackage(*read->metadata.preface())->getDescriptor()->getGenericSubDescriptorCount(), 2U);
}

TEST(VerifyingWriter, AcceptsTheSameStructureAndChangesNothing) {
    HandDrivenClip clip;
    const Bytes original = clip.bytes();
    const TemporaryFile file(original);
    const auto verify = [&](bool metadata) {
        const auto writer = createVerifyingVEXAWriter(openForUpdate(file));
        writer->setVerifying(true);
        writer->setVerifyingMetadata(metadata);
        return messageOf<VerifyingKLVHandler::exception>([&] { clip.writeTo(*writer); });
    };

    // The content of an element may differ, since only the structure is compared.
    clip.pictures[3][0] ^= 0xFF;
    EXPECT_EQ(verify(true), "no exception");
    clip.documents = {"<a longer document/>"};
    EXPECT_THAT(verify(true), StartsWith("Unexpected KLV length"));
    // With metadata left out of the check, the longer document no longer matters.
    EXPECT_EQ(verify(false), "no exception");
    clip.pictures[3].pop_back();
    // Picture 3 has 600 + 3 * 100 = 900 bytes in the file and is now one byte shorter.
    EXPECT_EQ(verify(false), "Unexpected KLV length, expected 899, actual 900");
    EXPECT_EQ(readFile(file.path.string()), original);
}

class Rewriting : public testing::TestWithParam<bool> {
protected:
    Rewriting() { open(openForUpdate(file)); }

    void open(std::shared_ptr<std::iostream> stream) {
        rewriter = createVEXARewriter(std::move(stream));
        // The rewriter learns the layout from the original bytes in memory, while the stream it
        // was given is the one it changes.
        const auto reader = createVEXAReader(streamOf(original));
        reader->setStructureHandler(borrow(rewriter->getInitializingStructureHandler()));
        reader->setIndexHandler(borrow(rewriter->getInitializingIndexHandler()));
        reader->read();
    }

    void rename(const std::wstring& name) {
        sourcePackage(*clip.model)->setName(name);
        rewriter->selectMetadataPartition(0, GetParam());
        rewriter->getMetadataHandler().startMetadata();
        rewriter->getMetadataHandler().model({clip.model});
        rewriter->getMetadataHandler().endMetadata();
    }

    Bytes content() const { return readFile(file.path.string()); }

    HandDrivenClip clip;
    // These three are initialized in order: the bytes come from the clip and the file from the
    // bytes.
    const Bytes original = clip.bytes();
    const TemporaryFile file{ByteSpan(original)};
    std::shared_ptr<VEXARewriter> rewriter;
};

INSTANTIATE_TEST_SUITE_P(BufferedAndDirect, Rewriting, testing::Bool());

TEST_P(Rewriting, ChangesOnlyTheHeaderMetadataAndTheEditUnit) {
    rename(L"Take 2");
    // The new picture has the size of the old one, because it is written over it in place.
    const Bytes picture(clip.pictures[1].size(), 0x55);
    rewriter->setEditUnit(0, 1, GetParam());
    rewriter->getGCStructureHandler().startStream(512);
    rewriter->getGCStructureHandler().startContentPackage();
    rewriter->getEssenceHandler().pictureElement(clip.pictureKey, util::asChars(picture.data()), picture.size());
    rewriter->getGCStructureHandler().endContentPackage();
    rewriter->getGCStructureHandler().endStream();

    const Bytes changed = content();
    EXPECT_EQ(sourcePackage(*readAll(streamOf(changed))->metadata.preface())->getName(), L"Take 2");
    Bytes expected = original;
    const auto metadataEnd = static_cast<std::ptrdiff_t>(512 + clip.headerByteCount);
    // The new metadata, from 512 to 512 + 8192 = 8704, is taken over from the result. The picture
    // is then put in as well, and each remaining byte must equal the original.
    std::copy(changed.begin() + 512, changed.begin() + metadataEnd, expected.begin() + 512);
    std::ranges::copy(picture, expected.begin() + offsetOf(clip.pictures[1], expected));
    EXPECT_EQ(changed, expected);
}

TEST_P(Rewriting, WorksThroughAFileDevice) {
    // Lets go of the file stream opened by the constructor before the same file is opened as a
    // device.
    rewriter.reset();
    open(std::make_shared<boost::iostreams::stream<file_device>>(file.path.string()));
    rename(L"Take 2");
    // Releases the device, so that its output is in the file before it is read again.
    rewriter.reset();
    const auto read = readAll(streamOf(content()));
    EXPECT_EQ(sourcePackage(*read->metadata.preface())->getName(), L"Take 2");
    EXPECT_EQ(read->essence.events, readAll(streamOf(original))->essence.events);
}

TEST_P(Rewriting, RefusedMetadataTouchesNothingAndTheNextRewriteWorks) {
    // The name alone takes 8000 bytes in UTF-16, which leaves too little of the 8192 for the rest.
    // At 40000 characters it needs 80000 bytes, more than the two-byte length of a set's item can
    // tell.
    EXPECT_THAT(messageOf<util::assertion_failure>([&] { rename(std::wstring(4000, L'x')); }),
                StartsWith("assertion failure: achievable KLV padded length"));
    EXPECT_CHECK_FAILS(rename(std::wstring(40000, L'x')), "enough octets");
    // The refused rewrite must not leave an item open, so there is nothing to end here.
    EXPECT_CHECK_FAILS(rewriter->getMetadataHandler().endMetadata(), "in filled item");
    EXPECT_EQ(content(), original);
    rename(L"short");
    EXPECT_EQ(sourcePackage(*readAll(streamOf(content()))->metadata.preface())->getName(), L"short");
}

} // namespace
} // namespace vexa
