// Writes the seeds that the kit can make itself into folders below the current one.

#include "nrt/documents.h"
#include "picture_run.h"
#include "support/clip_source.h"
#include "support/mp4_clip.h"
#include "support/recorders.h"
#include "vexa/acquisition/camera_unit_metadata.h"
#include "vexa/acquisition/exif_gps_metadata.h"
#include "vexa/acquisition/lens_unit_metadata.h"
#include "vexa/acquisition/model_coder.h"
#include "vexa/acquisition/user_defined_metadata.h"
#include "vexa/formats/as11/default_as11_metadata.h"
#include "vexa/toolkit/driver/as11_configuration.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;

// The loop in main passes each of these formats to saveFiles, savePictures and saveDocument, so an
// entry added here gets seeds of all three kinds, as far as its family has sample pictures.
constexpr Format::Enum formats[] = {Format::d10,      Format::dvAES3,   Format::mpegAES3,   Format::ulvoRawAES3,
                                    Format::avcWave,  Format::vc3Wave,  Format::proResAES3, Format::uncompressedAES3,
                                    Format::rvelAES3, Format::hevcFloat};

// The counter is shared by all folders, so numbers run on from one folder to the next and no name
// comes twice in a run: after mxf/1 and mxf/2, a group of pictures goes to pictures/3.
void save(const std::string& folder, ByteSpan seed) {
    static int count = 0;
    std::filesystem::create_directories(folder);
    std::ofstream(folder + '/' + std::to_string(++count), std::ios::binary) << asString(seed);
}

/// Saves a file, which must deliver essence when it is read from the start.
void saveFile(ByteSpan file) {
    // Reads the file back before it is saved, so a file without essence ends the program through
    // main's handler instead of becoming a seed.
    if (readAll(streamOf(file))->essence.elements.empty())
        throw std::runtime_error("a seed delivers no essence");
    save("mxf", file);
}

/// Reserves little, so that mutations hit structure rather than fill.
template <typename Configuration>
struct Compact : Configuration {
    // Caps what the base configuration asks for: 16384 bytes would become 9216, while 4000 would
    // stay 4000.
    std::uint64_t getHeaderMetadataByteCount(const KLVKey& key, VEXAMetadataHandler& handler) override {
        return std::min<std::uint64_t>(Configuration::getHeaderMetadataByteCount(key, handler), 9216);
    }
    std::uint32_t getIndexSegmentByteCount() override { return 512; }
    // A size that is already known is used as it is; only zero leaves the choice to the base
    // configuration.
    std::uint64_t getIndexByteCount(std::uint64_t size) override {
        return size != 0 ? size : Configuration::getIndexByteCount(0);
    }
    // Says yes at exactly three units, a count within reach of the four edit units that saveFiles
    // gives to clips without cbe.
    bool shouldCreateNewIndexSegment(VEXASource::Buffer, std::int64_t units) override { return units == 3; }
};

// Writes up to three files from one clip that it changes in between, so the order matters: the
// plain file has to be written before the AS-11 metadata and the channel count are set.
void saveFiles(Format::Enum format) {
    const auto clip = sampleClip(format);
    // Whole edit units even where each has the same size, which for most formats is large: two, or one of the
    // largest pictures.
    clip->metadata->duration = clip->length = !clip->cbe ? 4 : format == Format::uncompressedAES3 ? 1 : 2;
    clip->metadata->nrtDescriptiveMetadata = "<a/>";
    saveFile(fileFrom(clip, std::make_shared<Compact<VEXADefaultDriverConfiguration>>()));

    const auto programme = std::make_shared<VEXADefaultAS11Metadata>();
    programme->shimName = L"UK DPP HD";
    // The single part starts at 0 and covers the whole clip, so this has to follow the line that
    // sets the length.
    programme->parts = {{1, 1, 0, clip->length}};
    clip->as11 = programme;
    clip->metadata->channelCount = format == Format::d10 ? 4 : 0;
    clip->segmented = !clip->cbe;
    // Clips with cbe are not segmented and skip this file; of the formats, d10 and avcWave go on
    // to the AS-11 configuration below.
    if (clip->segmented)
        saveFile(fileFrom(clip, std::make_shared<Compact<VEXADefaultDriverConfiguration>>()));
    if (format == Format::d10 || format == Format::avcWave)
        saveFile(fileFrom(clip, std::make_shared<Compact<VEXAAS11DriverConfiguration>>()));
}

// Saves nothing for a family without sample pictures. Formats of one family each save their own
// seeds, under new numbers.
void savePictures(EssenceFamily family) {
    const std::vector<Bytes> pictures = sampleGroupOfPictures(family);
    if (pictures.empty())
        return;
    Bytes run;
    for (const Bytes& picture : pictures)
        appendPicture(run, picture);
    // The group twice over, so that an indexer also goes from the end of one group into the start
    // of the next.
    save("pictures", join({run, run}));
    // A picture whose last slice is as large as those of a real stream.
    appendPicture(run, join({pictures.back(), Bytes(200'000, 0x5A)}));
    // The added picture has over 200,000 bytes, so its size takes all three size bytes, as two
    // hold at most 16,383. It stays whole while the sample picture in it has no more than 324,288
    // bytes, the rest of largestPicture.
    save("pictures", run);
}

// Each coded item is saved by itself, without its key, because the acquisition target wraps its
// whole input as the value of one item.
void saveAcquisitionSets() {
    const auto lens = LensUnitMetadata::create();
    lens->setIrisInFNumber(1);
    const AcquisitionMetadataObjects sets{lens, CameraUnitMetadata::create(), ExifGPSMetadata::create(),
                                          UserDefinedAcquisitionMetadata::create()};
    for (const auto& item : createMXFAcquisitionMetadataModelCoder()->code(sets))
        save("acquisition", item.second);
}

/// What ffmpeg cannot write: a realtime-metadata track and the clip's XML document.
void saveCameraMP4() {
    using namespace mp4;
    const Data sample = realtimeSample(ltcItem(1) + umidItem('u'), klvSet(u8({2}), "ab"));
    save("mp4", bytesOf(Clip{.samples = {sample, sample, sample}, .inFile = xmlBox("<a/>")}.bytes()));
}

/// Spells events as the target reads them.
struct EventSpeller : RecordingXMLHandler {
    void startElement(const std::string&, const std::string& name, const std::string&,
                      const XMLAttributes& list) override {
        // Name, attributes and values are joined by bars, as the nrt target splits them: an
        // element Group with name="Camera" becomes "<Group|name|Camera". The end event needs no
        // name, since that target remembers which elements are open.
        lines += '<' + name;
        for (const XMLAttribute& attribute : list)
            lines += '|' + attribute.qName + '|' + attribute.value;
        lines += '\n';
    }
    void endElement(const std::string&, const std::string&, const std::string&) override { lines += ">\n"; }
    void characters(const std::string& text) override { lines += text + '\n'; }

    std::string lines;
};

// Adds fields to the sample record so that more of the coder runs, then lets the coder send its
// events to the speller, whose lines are the seed.
void saveDocument(Format::Enum format) {
    NonRealTimeMetadata record = sampleRecord(format);
    masterOf(record).aspectRatio = {0, 0};
    masterOf(record).subsampling = subsampling420;
    record.timeZone = "+09:00";
    record.titleAlias = "Alias";
    record.acquisitionGroups = {{"Camera", {{"Gamma", "log"}}}};
    record.ascCdl.emplace();
    const auto speller = std::make_shared<EventSpeller>();
    createNonRealTimeMetadataCoder(speller)->handle(record);
    save("nrt", bytesOf(speller->lines));
}

} // namespace
} // namespace vexa::test

// The function try block turns an exception from any step into a message and exit status 1. Seeds
// saved before it stay on disk.
int main() try {
    using namespace vexa::test;
    // Numbered files of an earlier, longer run would otherwise remain among the new ones. The mp4
    // folder is not cleared, so other files in it are kept unless they have the name that
    // saveCameraMP4 writes.
    for (const char* folder : {"mxf", "pictures", "nrt", "acquisition"})
        std::filesystem::remove_all(folder);
    for (const auto format : formats) {
        saveFiles(format);
        savePictures(vexa::essenceFamily(format));
        saveDocument(format);
    }
    saveAcquisitionSets();
    saveCameraMP4();
} catch (const std::exception& error) {
    std::cerr << "seed_writer: " << error.what() << '\n';
    return 1;
}
