#pragma once

#include "vexa/klv/ber_length.h"
#include "vexa/klv/handler.h"
#include "vexa/mxf/container/essence_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Writes essence elements as KLV, whole or in chunks, without copying them. Unless it is given a BER form, it writes
/// lengths in four bytes where they fit and in eight otherwise. Misuse throws `util::assertion_failure`.
class VEXA_API MXFGCEssenceCoder : public MXFGCUniformEssenceHandler, public MXFGCChunkedEssenceHandler {
public:
    /// `output` must outlive the coder.
    explicit MXFGCEssenceCoder(KLVHandler& output) : output_(output) {}

    bool wantsEssence(const KLVKey& key, std::uint64_t length, char*& buffer) override;
    void berLengthForm(std::uint8_t form) override;

    /// Offset 0 opens an element, which ends when its length has been written. One opened with `UNKNOWN_KLV_LENGTH`
    /// is written with length 0 and stays open until a later chunk has told the length.
    bool wantsEssenceChunk(const KLVKey& key, std::uint64_t length, std::uint64_t& chunkOffset,
                           std::uint64_t& chunkLength, char*& buffer) override;

protected:
    void element(const KLVKey& key, const char* data, std::uint64_t size) override;

private:
    bool inChunkedElement() const { return chunkedKey_ != KLVKey{}; }
    void announceForm(std::uint64_t length);
    void openChunkedElement(const KLVKey& key, std::uint64_t length);
    void writeChunk(const KLVKey& key, const char* data, std::uint64_t size);

    KLVHandler& output_;
    std::uint8_t berForm_ = berNoForm;
    KLVKey chunkedKey_;
    std::uint64_t chunkedLength_ = 0;
    std::uint64_t written_ = 0;
};

} // namespace vexa
