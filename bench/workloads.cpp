// The kit's side of each workload of scripts/bench, and the floors.

#include <vexa/formats/default_metadata.h>
#include <vexa/klv/ber_length.h>
#include <vexa/mp4/mp4_reader.h>
#include <vexa/mxf/container/essence_handler.h>
#include <vexa/mxf/container/structure_handler.h>
#include <vexa/mxf/index/index_handler.h>
#include <vexa/mxf/structure/structure_handler.h>
#include <vexa/toolkit/driver/driver.h>
#include <vexa/toolkit/reader.h>
#include <vexa/util/error_handler.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <span>

namespace {

using namespace vexa;
using Arguments = std::span<char*>;

constexpr std::size_t blockSize = std::size_t{1} << 20;
constexpr std::size_t pageSize = 4096;

/// Memory that starts on a page: some processors copy from the page cache several times slower into memory that starts
/// a few bytes past a page, as a large block from the heap does.
class PageMemory {
public:
    explicit PageMemory(std::size_t size = 0)
        : storage_(std::make_unique_for_overwrite<char[]>(size + pageSize)), size_(size) {
        void* start = storage_.get();
        std::size_t space = size + pageSize;
        data_ = static_cast<char*>(std::align(pageSize, size, start, space));
    }

    char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::unique_ptr<char[]> storage_;
    char* data_;
    std::size_t size_;
};

/// A file that is read element by element, in blocks of the floor's size. An element that the block holds whole is
/// given from the block; a large one is read straight into memory of its own, as the floor reads a block.
class Input : public VEXASourceBuffer {
public:
    explicit Input(const char* path)
        : file_(path, std::ios::binary), block_(blockSize), next_(block_.data()), end_(next_) {
        util::check(file_.is_open(), "an input that opens");
    }

    void advance(std::size_t size) {
        size_ = size;
        if (size <= static_cast<std::size_t>(end_ - next_)) {
            data_ = next_;
            next_ += size;
            return;
        }
        // The element runs past the block: what the block holds of it is copied, and the rest comes after it.
        if (size > element_.size())
            element_ = PageMemory(size);
        char* const rest = std::copy(next_, end_, element_.data());
        const auto restSize = size - static_cast<std::size_t>(rest - element_.data());
        next_ = end_ = block_.data();
        if (restSize >= largeElement) {
            readFully(rest, restSize);
        } else {
            end_ += file_.read(next_, static_cast<std::streamsize>(blockSize)).gcount();
            util::check(restSize <= static_cast<std::size_t>(end_ - next_), "inputs as long as the pictures");
            std::copy_n(next_, restSize, rest);
            next_ += restSize;
        }
        data_ = element_.data();
    }

    const std::uint8_t* data() const override { return util::asBytes(data_, size_).data(); }
    std::uint64_t size() const override { return size_; }

private:
    static constexpr std::size_t largeElement = blockSize / 16;

    void readFully(char* target, std::size_t size) {
        util::check(file_.read(target, static_cast<std::streamsize>(size)).good(), "inputs as long as the pictures");
    }

    std::ifstream file_;
    PageMemory block_;
    char* next_;
    char* end_;
    PageMemory element_;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

/// Takes the codec, a list of picture sizes, the elementary stream and a file of 24-bit samples for each track.
class FileSource : public VEXASource {
public:
    explicit FileSource(Arguments arguments) {
        std::ifstream sizes(arguments[1]);
        for (std::size_t size = 0; sizes >> size;)
            pictureSizes_.push_back(size);
        for (const char* path : arguments.subspan(2))
            inputs_.push_back(std::make_shared<Input>(path));
        describe(arguments[0]);
    }

    bool nextEditUnit() override {
        constexpr std::size_t soundSize = std::size_t{3} * 1920;
        if (editUnit_ == pictureSizes_.size())
            return false;
        const std::size_t pictureSize = pictureSizes_[editUnit_++];
        for (const auto& input : inputs_)
            input->advance(input == inputs_.front() ? pictureSize : soundSize);
        return true;
    }

    std::shared_ptr<VEXAMasterMetadata> getMasterMetadata() override { return metadata_; }
    bool isCBE() override { return metadata_->essenceFormat == VEXAEssenceFormat::vc3AES3; }
    bool isSegmented() override { return !isCBE(); }
    Buffer getPictureElement(VEXAEssenceFormat::Enum, std::uint32_t) override { return inputs_.front(); }
    Buffer getSoundElement(VEXAEssenceFormat::Enum, std::uint32_t track) override { return inputs_[1 + track]; }

    std::shared_ptr<MXFUIDGenerator> getUIDGenerator() override { return {}; }
    bool hasPictureMetadata() override { return false; }
    std::uint8_t getBERLengthForm() override { return berFourByteForm; }
    std::int64_t getPosition() override { util::fail("random access"); }
    void rewind() override { util::fail("random access"); }
    SMPTE326MDateTime getUserStamp() override { return {}; }
    MXFSystemItems getPackageMetadata() override { return {}; }
    MXFSystemItems getPictureMetadata() override { return {}; }
    Buffer getD10PictureElement() override { return {}; }
    Buffer getD10SoundElement() override { return {}; }
    Buffer getCompoundElement() override { return {}; }
    Buffer getMPEGPictureElement() override { return {}; }
    Buffer getRawPictureElement() override { return {}; }
    Buffer getAVCPictureElement() override { return {}; }
    Buffer getChannelSoundElement(std::uint32_t) override { return {}; }
    Buffer getDataElement() override { return {}; }

private:
    void describe(std::string_view codec) {
        constexpr struct {
            std::string_view name;
            VEXAEssenceFormat::Enum format;
            std::uint16_t profileAndLevel;
        } codecs[] = {{"mpeg2", VEXAEssenceFormat::mpegAES3, 0x82},
                      {"avc", VEXAEssenceFormat::avcAES3, 0x6429},
                      {"hevc", VEXAEssenceFormat::hevcAES3, 0x017B},
                      {"intra", VEXAEssenceFormat::vc3AES3, 1237}};
        for (const auto& row : codecs)
            if (row.name == codec) {
                metadata_->essenceFormat = row.format;
                metadata_->profileAndLevel = row.profileAndLevel;
            }
        metadata_->productIdentification = {L"vexa", L"bench", {}, L"1"};
        metadata_->editRate = {25, 1};
        metadata_->bitRate = 50'000'000;
        metadata_->progressive = true;
        metadata_->displaySize = {1920, 1080};
        metadata_->aspectRatio = {16, 9};
        metadata_->componentDepth = 8;
        metadata_->channelCount = static_cast<std::uint32_t>(inputs_.size() - 1);
        metadata_->quantizationBits = 24;
        metadata_->duration = static_cast<std::int64_t>(pictureSizes_.size());
    }

    std::shared_ptr<VEXADefaultMetadata> metadata_ = std::make_shared<VEXADefaultMetadata>();
    std::vector<std::size_t> pictureSizes_;
    std::size_t editUnit_ = 0;
    std::vector<std::shared_ptr<Input>> inputs_;
};

struct EssenceCounter : MXFGCUniformEssenceHandler {
    bool wantsEssence(const KLVKey&, std::uint64_t, char*&) override { return true; }
    void berLengthForm(std::uint8_t) override {}
    void element(const KLVKey&, const char* data, std::uint64_t size) override { bytes += data ? size : 0; }

    std::uint64_t bytes = 0;
};

/// Counts findings. A reader validates only when it has an error handler.
struct FindingCounter : ErrorHandler {
    void setLocator(const Locator&) override {}
    void startStream() override {}
    void endStream() override {}
    void warning(const util::uuid&, const std::string&) override { ++findings; }
    void error(const util::uuid&, const std::string&) override { ++findings; }
    void fatalError(const util::uuid&, const std::string&) override { ++findings; }

    std::uint64_t findings = 0;
};

/// Runs `read` with every handler set, and prints how much essence it delivered and how many findings it reported.
void deliver(VEXAHandlerSlots& reader, auto read) {
    const auto essence = std::make_shared<EssenceCounter>();
    const auto errors = std::make_shared<FindingCounter>();
    reader.setErrorHandler(errors);
    reader.setStructureHandler(std::make_shared<DullMXFStructureHandler>());
    reader.setMetadataHandler(std::make_shared<DullVEXAMetadataHandler>());
    reader.setIndexHandler(std::make_shared<DullIndexHandler>());
    reader.setGCStructureHandler(std::make_shared<DullMXFGCStructureHandler>());
    reader.setSDTICPSystemHandler(std::make_shared<DullMXFSDTICPSystemHandler>());
    reader.setEssenceHandler(essence);
    read();
    std::cout << essence->bytes << " bytes of essence, " << errors->findings << " findings\n";
}

/// Reads the inputs in blocks, and writes the blocks if there is an output.
void moveBytes(Arguments inputs, std::ostream* output) {
    const PageMemory storage(blockSize);
    char* const block = storage.data();
    for (const char* path : inputs)
        for (std::ifstream file(path, std::ios::binary); file.read(block, blockSize).gcount() != 0;)
            if (output)
                output->write(block, file.gcount());
}

void write(std::string_view job, const char* path, Arguments rest) {
    const auto file = std::make_shared<std::ofstream>(path, std::ios::binary);
    file->exceptions(std::ios::failbit | std::ios::badbit);
    if (job == "write")
        createVEXADriver(std::make_shared<FileSource>(rest))->run(createVEXAWriter(file));
    else
        moveBytes(rest, file.get());
    file->close();
}

void read(std::string_view job, const char* path, std::uint64_t number) {
    const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (job == "read") {
        const auto reader = createVEXAReader(file, static_cast<VEXAValidationMode::Enum>(number));
        deliver(*reader, [&] { reader->read(); });
    } else if (job == "seek") {
        const auto reader = createVEXARandomReader(file);
        deliver(*reader, [&] { reader->readEssence(0, number); });
    } else if (job == "seeks") {
        // Fetches edit units all over the file, out of order, once it is open: the cost of a random read.
        constexpr std::uint64_t fetches = 10000;
        constexpr std::uint64_t stride = 7919; // a prime, so that the fetches visit every part of the file
        const auto reader = createVEXARandomReader(file);
        deliver(*reader, [&] {
            for (std::uint64_t fetch = 0; fetch < fetches; ++fetch)
                reader->readEssence(0, fetch * stride % number);
        });
    } else {
        const auto reader = createVEXAMP4RandomReader(file);
        deliver(*reader, [&] { reader->readMetadata(VEXARandomReader::defaultPartition); });
    }
}

} // namespace

int main(int argc, char** argv) try {
    const Arguments arguments(argv, argv + argc);
    util::check(argc >= 3, "a job and a file, as scripts/bench gives them");
    const std::string_view job = arguments[1];
    if (job == "write" || job == "plain-write")
        write(job, arguments[2], arguments.subspan(3));
    else if (job == "plain-read")
        moveBytes(arguments.subspan(2), nullptr);
    else
        read(job, arguments[2], argc > 3 ? std::stoull(arguments[3]) : 0);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
