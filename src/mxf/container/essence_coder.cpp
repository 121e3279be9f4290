#include "vexa/mxf/container/essence_coder.h"

#include "mxf/container/essence_data.h"
#include "vexa/klv/write_element.h"

namespace vexa {
namespace {

constexpr std::uint8_t berEightByteForm = 0x87;

} // namespace

bool MXFGCEssenceCoder::wantsEssence(const KLVKey&, std::uint64_t, char*&) {
    return true;
}

void MXFGCEssenceCoder::berLengthForm(std::uint8_t form) {
    berForm_ = form;
}

bool MXFGCEssenceCoder::wantsEssenceChunk(const KLVKey& key, std::uint64_t length, std::uint64_t& chunkOffset,
                                          std::uint64_t&, char*&) {
    if (chunkOffset == 0) {
        openChunkedElement(key, length);
        return true;
    }
    util::check(key == chunkedKey_, "in chunked essence");
    util::check(chunkOffset == written_, "correct chunk offset");
    util::check(chunkedLength_ == UNKNOWN_KLV_LENGTH || chunkedLength_ == length, "correct chunked length");
    chunkedLength_ = length;
    return true;
}

void MXFGCEssenceCoder::element(const KLVKey& key, const char* data, std::uint64_t size) {
    checkEssenceData(data, size);
    if (inChunkedElement()) {
        writeChunk(key, data, size);
        return;
    }
    announceForm(size);
    writeIndividualItem(output_, key, data, size);
}

void MXFGCEssenceCoder::announceForm(std::uint64_t length) {
    const std::uint8_t fittingForm = length <= maxFourByteLength ? berFourByteForm : berEightByteForm;
    output_.berLengthForm(berForm_ != berNoForm ? berForm_ : fittingForm);
}

void MXFGCEssenceCoder::openChunkedElement(const KLVKey& key, std::uint64_t length) {
    util::check(!inChunkedElement(), "not in chunked essence");
    chunkedKey_ = key;
    chunkedLength_ = length;
    written_ = 0;
    announceForm(length);
    util::check(output_.startIndividualItem(key, length == UNKNOWN_KLV_LENGTH ? 0 : length), "wants essence");
}

void MXFGCEssenceCoder::writeChunk(const KLVKey& key, const char* data, std::uint64_t size) {
    util::check(key == chunkedKey_, "correct chunked essence key");
    util::check(written_ <= chunkedLength_ && size <= chunkedLength_ - written_, "correct chunked length");
    output_.value(data, size);
    written_ += size;
    if (written_ == chunkedLength_) {
        output_.endIndividualItem(key);
        chunkedKey_ = {};
    }
}

} // namespace vexa
