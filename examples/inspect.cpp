// Prints the partitions, the tracks, the timecode and the index of an MXF or MP4 file, and what is wrong with it.

#include <vexa/metadata/metadata_handler.h>
#include <vexa/metadata/structure/data_definitions.h>
#include <vexa/metadata/structure/preface.h>
#include <vexa/mp4/mp4_reader.h>
#include <vexa/mxf/index/index_handler.h>
#include <vexa/mxf/structure/partition_key.h>
#include <vexa/mxf/structure/structure_handler.h>
#include <vexa/mxf/system/sdticp_handler.h>
#include <vexa/toolkit/reader.h>
#include <vexa/util/error_handler.h>
#include <vexa/util/smpte12m_timecode.h>
#include <vexa/util/timecode_base.h>
#include <vexa/util/timecode_calculator.h>

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

namespace {

using namespace vexa;

// Prints each partition as the reader comes to it, so these lines stand before the tracks and the
// index, which main prints once the reading is over.
struct PartitionPrinter : DullMXFStructureHandler {
    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t) override {
        // A key that is neither a header's nor a footer's counts as a body partition.
        const char* kind = isHeaderPartitionKey(key) ? "header" : isFooterPartitionKey(key) ? "footer" : "body";
        std::cout << (isClosedPartitionKey(key) ? "closed " : "open ") << kind << " partition at " << pack.thisPartition
                  << ": " << pack.headerByteCount << " bytes of metadata, " << pack.indexByteCount << " bytes of index"
                  << (pack.bodySID != 0 ? ", essence\n" : "\n");
    }
};

/// Keeps the last header metadata of the file, which is the most complete.
struct PrefaceKeeper : DullVEXAMetadataHandler {
    // A later model without a Preface among its roots leaves the earlier one in place. If one
    // model holds several, the last of them wins.
    void model(const MetadataModel& roots) override {
        for (const auto& root : roots)
            if (const auto found = std::dynamic_pointer_cast<Preface>(root))
                preface = found;
    }

    // Null until a model brings a Preface; main ends with an error if it is still null after the
    // reading.
    std::shared_ptr<Preface> preface;
};

/// Keeps a line for each index table segment; a footer may repeat them.
struct IndexSummary : DullIndexHandler {
    void indexTableSegment(const MXFIndexTableSegment& segment) override {
        // The index SID and the start position make up the key, so a repeated segment replaces its
        // own line, and main prints the lines by SID and then by position. A nonzero
        // editUnitByteCount is one size for all edit units of the segment; with zero, the number
        // of entries is given instead.
        lines[{segment.indexSID, segment.indexStartPosition}] =
            segment.editUnitByteCount != 0 ? std::to_string(segment.editUnitByteCount) + " bytes for each edit unit"
                                           : std::to_string(segment.indexEntryArray.size()) + " entries";
    }

    std::map<std::pair<std::uint32_t, std::int64_t>, std::string> lines;
};

/// Prints each finding with its level, its identifier and the position in the file that it is about.
class ErrorPrinter : public ErrorHandler {
public:
    // The locator is not owned. It is read only while a stream is open, so it has to stay valid
    // from startStream to endStream.
    void setLocator(const Locator& locator) override { locator_ = &locator; }
    // A count and not a flag: if passes nest, the end of an inner one does not hide the position
    // from the findings of the outer one.
    void startStream() override { ++openPasses_; }
    void endStream() override { --openPasses_; }
    void warning(const util::uuid& id, const std::string& text) override { print("warning", id, text); }
    // Goes through error, so it is printed with the level "error" and sets sawError as well.
    void fatalError(const util::uuid& id, const std::string& text) override { error(id, text); }

    void error(const util::uuid& id, const std::string& text) override {
        print("error", id, text);
        sawError = true;
    }

    // Becomes exit status 1 in main; warnings leave it alone.
    bool sawError = false;

private:
    // Findings go to the error stream, so that the standard output holds only the report.
    void print(const char* level, const util::uuid& id, const std::string& text) const {
        std::cerr << level << ' ' << id;
        if (locator_ && openPasses_ > 0)
            std::cerr << " at " << locator_->streampos();
        std::cerr << ": " << text << '\n';
    }

    const Locator* locator_ = nullptr;
    int openPasses_ = 0;
};

// Turns the start of a timecode track, which is stored as a count of frames, into text.
std::string startOf(const TimecodeComponent& component) {
    // The component gives a whole number of frames a second, so 25 becomes the rate 25/1.
    const MXFRational rate{component.getRoundedTimecodeBase(), 1};
    std::uint8_t multiplier = 0;
    // Has to come before the calculator is made, which needs both the base and the multiplier that
    // this call fills in.
    const auto base = static_cast<std::uint8_t>(timecodeBaseForEditRate(rate, multiplier));
    const auto calculator = createTimecodeCalculator(base, component.getDropFrame(), multiplier);
    const auto count = static_cast<std::uint32_t>(component.getStartTimecode());
    return timecodeText(makeSMPTE12MTimecode(*calculator, count, rate, component.getDropFrame(), 0), rate);
}

void printTrack(TimelineTrack& track) {
    // A pointer of its own, because it moves on to the first component of a sequence below.
    std::shared_ptr<Component> component = track.getSegment();
    if (!component) // Even a required set can be missing from a damaged file.
        return;
    // Kind and duration are taken before that move, so they describe the segment of the whole
    // track and not its first component.
    const KLVKey kind = component->getDataDefinition();
    std::cout << "track " << track.getTrackID() << ": "
              << (kind == pictureDataDefinition    ? "picture"
                  : kind == soundDataDefinition    ? "sound"
                  : kind == timecodeDataDefinition ? "timecode"
                                                   : "data")
              << " at " << track.getEditRate().numerator << '/' << track.getEditRate().denominator;
    // A negative duration is left out just as a missing one is.
    if (component->hasDuration() && component->getDuration() >= 0)
        std::cout << ", " << component->getDuration() << " edit units";
    // Only the first component of a sequence is looked at for a start timecode. An empty sequence
    // stays as it is, and the cast to TimecodeComponent then gives null, so the line ends without
    // a timecode.
    if (const auto sequence = std::dynamic_pointer_cast<Sequence>(component);
        sequence && sequence->getComponentCount() != 0)
        component = sequence->getComponentAt(0);
    if (const auto timecode = std::dynamic_pointer_cast<TimecodeComponent>(component))
        std::cout << ", from " << startOf(*timecode);
    std::cout << '\n';
}

// Follows the material packages only. The casts give null for other packages and for tracks that
// are not timeline tracks, which are passed over.
void printTracks(Preface& preface) {
    const auto storage = preface.getContentStorage();
    // The storage is tested in the loop condition, so a preface without content storage prints no
    // tracks.
    for (std::size_t i = 0; storage && i < storage->getPackageCount(); ++i)
        if (const auto package = std::dynamic_pointer_cast<MaterialPackage>(storage->getPackageAt(i)))
            for (std::size_t j = 0; j < package->getTrackCount(); ++j)
                if (const auto track = std::dynamic_pointer_cast<TimelineTrack>(package->getTrackAt(j)))
                    printTrack(*track);
}

VEXAValidationMode::Enum validationMode(const std::string& argument) {
    // The length is tested first, so that an empty argument is refused before its first character
    // counts. "12" and "-1" are refused too.
    if (argument.size() != 1 || argument[0] < '0' || argument[0] > '4')
        throw std::runtime_error("the validation mode is a number from 0 to 4");
    // The digit's distance from '0' is the mode: "3" gives 3.
    return static_cast<VEXAValidationMode::Enum>(argument[0] - '0');
}

/// An MP4 file starts with a box of type "ftyp". What cannot seek, such as a pipe, can only be read as MXF.
bool isMP4(std::istream& file) {
    // On a stream that cannot seek, tellg gives -1, so nothing is consumed that could not be put
    // back.
    if (file.tellg() != 0)
        return false;
    // A box begins with four bytes of size and four of type, so the type ends these eight bytes.
    std::string start(8, '\0');
    file.read(start.data(), std::ssize(start));
    // A file shorter than eight bytes leaves the stream failed, and seekg does nothing on a failed
    // stream. The same stream goes on to the reader, which must find it usable and at the start.
    file.clear();
    file.seekg(0);
    return start.ends_with("ftyp");
}

// Asks for metadata, index and essence one after the other, where the MXF reader in main needs a
// single call.
void readMP4(VEXARandomReader& reader) {
    reader.initialize();
    reader.readMetadata(0);
    reader.readIndex(0, false);
    reader.readEssence(0);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2 && argc != 3)
        throw std::runtime_error("usage: inspect FILE [VALIDATION-MODE]");
    const auto file = std::make_shared<std::ifstream>(argv[1], std::ios::binary);
    if (!*file)
        throw std::runtime_error(std::string("cannot open ") + argv[1]);

    // These three are held here as well as by the reader, because their results are used after the
    // reader is gone.
    const auto metadata = std::make_shared<PrefaceKeeper>();
    const auto index = std::make_shared<IndexSummary>();
    const auto errors = std::make_shared<ErrorPrinter>();
    // Parsed before the file is read, so a bad mode is refused for an MP4 file too, although only
    // the MXF reader is created with it.
    const auto mode = validationMode(argc == 3 ? argv[2] : "0");
    // Generic, because the two create functions return different types of reader. The returned
    // reader lives until the end of the statement that uses it, which covers the whole reading.
    const auto withHandlers = [&](auto reader) {
        reader->setStructureHandler(std::make_shared<PartitionPrinter>());
        reader->setMetadataHandler(metadata);
        reader->setIndexHandler(index);
        if (mode != VEXAValidationMode::none) // A reader validates only what a handler receives.
            reader->setSDTICPSystemHandler(std::make_shared<DullMXFSDTICPSystemHandler>());
        reader->setErrorHandler(errors);
        return reader;
    };
    if (isMP4(*file))
        readMP4(*withHandlers(createVEXAMP4RandomReader(file)));
    else
        withHandlers(createVEXAReader(file, mode))->read();

    // Partitions and findings have been printed by now; only the tracks and the index are given
    // up.
    if (!metadata->preface)
        throw std::runtime_error("the file has no header metadata");
    printTracks(*metadata->preface);
    for (const auto& [place, line] : index->lines)
        std::cout << "index " << place.first << " from edit unit " << place.second << ": " << line << '\n';
    // A file that was read to the end still gives 1 if an error was reported.
    return errors->sawError ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "inspect: " << error.what() << '\n';
    return 1;
}
