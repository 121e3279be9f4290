#pragma once

#include "mxf/rewrite/section_rewrite.h"
#include "vexa/klv/element_events.h"

#include <memory>

namespace vexa {

/// Holds each fill item back until a set or pack follows it, so that the one at the end of a stream is left out.
/// Of several fill items with nothing but individual items between them, only the last is kept.
class TrailingFillItemFilter : public KLVElementEvents<DullKLVFilter> {
public:
    explicit TrailingFillItemFilter(KLVHandler& next) : KLVElementEvents(&next) {}

    void startStream(bool accurateLengths) override;
    bool startVariableLengthItem(std::uint64_t length) override;

protected:
    bool startElement(const KLVElementStart& start) override;
    void endElement(KLVElementKind kind, const KLVKey& key) override;

private:
    void releaseFillItem();

    KLVKey heldKey_;
    std::uint64_t heldLength_ = 0; ///< 0 when none is held.
};

/// Replaces the header metadata of the chosen partition by each KLV stream that reaches `input`.
class MXFMetadataRewriter : public KLVForwarder {
public:
    explicit MXFMetadataRewriter(RewrittenFile& file) : file_(file) {}

    KLVHandler& input() { return filter_; }
    void choose(std::uint32_t partition, bool direct);

    void setLocator(const Locator&) override {}
    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;
    void berLengthForm(std::uint8_t form) override;

protected:
    KLVHandler& target() override;

private:
    RewrittenFile& file_;
    SectionChoice choice_;
    std::unique_ptr<SectionRewrite> rewrite_;
    std::uint8_t berForm_ = berNoForm; ///< Carries over from stream to stream, as in a writer.
    TrailingFillItemFilter filter_{*this};
};

} // namespace vexa
