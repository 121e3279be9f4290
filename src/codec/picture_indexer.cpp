/*
 * Passes essence calls on to a downstream handler and indexes MPEG pictures on the way. Picture
 * elements under the MPEG key are checked and handed to addPicture before they are forwarded; the
 * other calls go straight through with their arguments unchanged.
 */
#include "vexa/codec/picture_indexer.h"

#include "mxf/container/essence_data.h"
#include "vexa/mxf/container/element_key.h"

namespace vexa {

MXFPictureIndexer::MXFPictureIndexer(MXFGCStructureHandler& downstream, MXFGCEssenceHandler& downstreamEssence,
                                     const Locator& locator)
    : MXFGCIndexer(downstream, locator), downstreamEssence_(downstreamEssence) {}

// The answer and the buffer are the downstream handler's choice; the indexer adds no demand of its
// own.
bool MXFPictureIndexer::wantsEssence(const KLVKey& key, std::uint64_t length, char*& buffer) {
    return downstreamEssence_.wantsEssence(key, length, buffer);
}

void MXFPictureIndexer::pictureElement(const KLVKey& key, const char* data, std::uint64_t size) {
    // Picture elements under another key skip both the check and the index, yet still reach the
    // downstream handler.
    if (key == gcMPEGPictureElementKey) {
        checkEssenceData(data, size);
        addPicture(util::asBytes(data, size));
    }
    downstreamEssence_.pictureElement(key, data, size);
}

void MXFPictureIndexer::soundElement(const KLVKey& key, const char* data, std::uint64_t size) {
    downstreamEssence_.soundElement(key, data, size);
}

void MXFPictureIndexer::dataElement(const KLVKey& key, const char* data, std::uint64_t size) {
    downstreamEssence_.dataElement(key, data, size);
}

void MXFPictureIndexer::compoundElement(const KLVKey& key, const char* data, std::uint64_t size) {
    downstreamEssence_.compoundElement(key, data, size);
}

void MXFPictureIndexer::berLengthForm(std::uint8_t form) {
    downstreamEssence_.berLengthForm(form);
}

} // namespace vexa
