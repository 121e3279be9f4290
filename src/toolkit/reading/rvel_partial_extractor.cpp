/*
 * Cuts the wanted leading part out of each R-VEL picture element, so that the next handler gets a
 * frame of the size the sizer computes and not the whole element. `wantsEssence` notes the
 * element, `wantsEssenceChunk` asks for the 128-byte header, the sizer derives the frame size from
 * it, and a second request fetches the rest into the frame's buffer. `state_` and `collected_`
 * carry the progress between these calls, which have to come in that order. Other elements go
 * straight to the next handler.
 */
#include "vexa/toolkit/rvel_partial_extractor.h"

#include "vexa/formats/essence/element_keys.h"
#include "vexa/mxf/container/essence_handler.h"
#include "vexa/util/byte_buffer.h"
#include "vexa/util/check.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr std::uint64_t frameHeaderSize = 128;

/// Reads the header of each frame as one chunk, then the wanted rest as a second, straight into place.
class RVELSplitter final : public MXFGCEssenceHandler, public MXFGCChunkedEssenceHandler {
public:
    // Accepts a candidate without asking the next handler, because the length to offer it is known
    // only after the header; `startFrame` asks it then.
    bool wantsEssence(const KLVKey& key, std::uint64_t length, char*& buffer) override {
        if (!isCandidate(key)) {
            state_ = State::passing;
            return next && next->wantsEssence(key, length, buffer);
        }
        state_ = State::expectsHeader;
        elementLength_ = length;
        collected_ = 0;
        return true;
    }

    bool wantsEssenceChunk(const KLVKey& key, std::uint64_t, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                           char*& buffer) override {
        // A frame that is complete or was declined needs no more of its element, so further chunks
        // are refused.
        if (!sizer || key != elementKeys::rvelPicture || state_ == State::done)
            return false;
        if (chunkOffset == 0) {
            chunkLength = frameHeaderSize;
            collected_ = 0;
        } else if (state_ == State::collecting) {
            // Continues right after the bytes held: for a frame of 1000 bytes whose header has
            // been collected, this asks for 872 bytes at offset 128.
            chunkOffset = collected_;
            chunkLength = frameSize_ - collected_;
            buffer = frame_ + collected_;
        }
        chunkOffset_ = chunkOffset;
        return true;
    }

    void pictureElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        if (isCandidate(key))
            takeChunk(key, data, size);
        else if (next)
            next->pictureElement(key, data, size);
    }

    void soundElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        if (next)
            next->soundElement(key, data, size);
    }

    void dataElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        if (next)
            next->dataElement(key, data, size);
    }

    void compoundElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        if (next)
            next->compoundElement(key, data, size);
    }

    void berLengthForm(std::uint8_t) override {}

    std::shared_ptr<MXFGCEssenceHandler> next;
    std::shared_ptr<VEXAFrameSizer> sizer;

private:
    enum class State { passing, expectsHeader, collecting, done };

    bool isCandidate(const KLVKey& key) const { return next && sizer && key == elementKeys::rvelPicture; }

    // The two tests are no alternatives: the header chunk first settles the state, and is then
    // collected itself as the start of the frame.
    void takeChunk(const KLVKey& key, const char* data, std::uint64_t size) {
        util::check(state_ != State::passing, "valid VEXARVELPartialExtractor state");
        if (state_ == State::expectsHeader)
            startFrame(key, data, size);
        if (state_ == State::collecting)
            collect(key, data, size);
    }

    void startFrame(const KLVKey& key, const char* header, std::uint64_t size) {
        util::check(size == frameHeaderSize, "valid R-VEL header length");
        frameSize_ = sizer->frameSize(header, frameHeaderSize, elementLength_);
        frame_ = nullptr;
        // The next handler is offered the frame size as the element length, and may supply a
        // buffer of its own through `frame_`.
        state_ = next->wantsEssence(key, frameSize_, frame_) ? State::collecting : State::done;
        if (state_ == State::done)
            return;
        // The reader would refuse to read beyond the element; saying so here spares a buffer of the size asked for.
        util::check(frameSize_ <= elementLength_, "valid chunk offset");
        // Still null when the next handler has supplied no buffer; the splitter's own then takes
        // the frame.
        if (!frame_) {
            ownFrame_.reserve(frameSize_);
            frame_ = util::asChars(ownFrame_.data());
        }
    }

    void collect(const KLVKey& key, const char* data, std::uint64_t size) {
        util::check(chunkOffset_ == collected_, "valid R-VEL chunk offset");
        // A frame may be shorter than the header: for a size of 100, just 100 of the 128 bytes are
        // taken, and the frame is complete without a second chunk.
        const std::uint64_t count = std::min(size, frameSize_ - collected_);
        // The header arrives before the frame has a buffer and must be copied, while the second
        // chunk may already have been read into place.
        if (data != frame_ + collected_)
            std::copy_n(data, count, frame_ + collected_);
        collected_ += count;
        if (collected_ == frameSize_) {
            next->pictureElement(key, frame_, frameSize_);
            state_ = State::done;
        }
    }

    State state_ = State::passing;
    std::uint64_t elementLength_ = 0;
    std::uint64_t frameSize_ = 0;
    std::uint64_t chunkOffset_ = 0;
    std::uint64_t collected_ = 0;
    char* frame_ = nullptr;
    util::byte_buffer ownFrame_;
};

// The application holds the same splitter that the setters change, so a new next handler or sizer
// takes effect without fetching the essence handler again.
class VEXARVELPartialExtractorImpl final : public VEXARVELPartialExtractor {
public:
    std::shared_ptr<MXFGCEssenceHandler> getEssenceHandler() override { return splitter_; }
    void setEssenceHandler(std::shared_ptr<MXFGCEssenceHandler> handler) override {
        splitter_->next = std::move(handler);
    }
    void setFrameSizer(std::shared_ptr<VEXAFrameSizer> sizer) override { splitter_->sizer = std::move(sizer); }

private:
    std::shared_ptr<RVELSplitter> splitter_ = std::make_shared<RVELSplitter>();
};

} // namespace

std::shared_ptr<VEXARVELPartialExtractor> createVEXARVELPartialExtractor() {
    return std::make_shared<VEXARVELPartialExtractorImpl>();
}

} // namespace vexa
