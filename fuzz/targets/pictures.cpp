/*
 * Sends one run of pictures through the MPEG, AVC and HEVC indexers in turn, whatever codec it
 * came from. Each picture is tested for being a key picture and then indexed as a content package
 * of its own.
 */
#include "picture_run.h"
#include "target.h"

#include "vexa/codec/indexers.h"
#include "vexa/codec/key_picture.h"
#include "vexa/mxf/container/element_key.h"
#include "vexa/toolkit/writer.h"

namespace vexa::test {
namespace {

// The input is a run of pictures, as `takePicture` reads it.
template <typename Indexer>
void index(ByteSpan input, decltype(&isMPEGKeyPicture) isKeyPicture) {
    const auto writer = createVEXAWriter(std::make_shared<std::ostringstream>());
    RecordingGCHandler downstream;
    MXFIndexTableSegment segment;
    Indexer indexer(downstream, downstream, writer->getEssenceLocator(), segment, input.size() % 2 != 0);
    while (!input.empty()) {
        const ByteSpan taken = takePicture(input);
        const Bytes picture(taken.begin(), taken.end()); // A copy, so that a read past its end is seen.
        // Flushes before the key picture is added, so that what is pending ends with the picture
        // before it.
        attempt([&] {
            if (isKeyPicture(picture.data(), picture.data() + picture.size()))
                indexer.flush();
        });
        // Apart from the step above, so that a refusal there does not skip the picture.
        attempt([&] {
            indexer.startContentPackage();
            indexer.pictureElement(gcMPEGPictureElementKey, util::asChars(picture.data()), picture.size());
            indexer.endContentPackage();
        });
    }
    attempt([&] { indexer.flush(); });
}

} // namespace

// Each call takes its own copy of the span and so starts at the first picture.
void fuzz(ByteSpan input) {
    index<MXFMPEGIndexer>(input, isMPEGKeyPicture);
    index<MXFAVCIndexer>(input, isAVCKeyPicture);
    index<MXFHEVCIndexer>(input, isHEVCKeyPicture);
}

} // namespace vexa::test
