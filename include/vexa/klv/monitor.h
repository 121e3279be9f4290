#pragma once

#include "vexa/klv/element_events.h"
#include "vexa/klv/filter.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <ios>

namespace vexa {

/// Gives the handlers behind it positions that it computes from the events alone: after the key and length at a start
/// event, after the bytes delivered at value(), after the construct at an end event.
class VEXA_API KLVMonitor : public KLVElementEvents<DullKLVFilter> {
public:
    /// Holds the monitor's running position.
    class VEXA_API MonitoredLocator : public Locator {
    public:
        const std::streampos& streampos() const override { return position_; }
        /// Replaces the position.
        virtual void setStreampos(const std::streampos& position) { position_ = position; }

    private:
        std::streampos position_ = 0;
    };

    /// `next` may be null and is not owned.
    explicit KLVMonitor(KLVHandler* next = nullptr) : KLVElementEvents(next) {}

    /// Ignored: the monitor is the source of positions.
    void setLocator(const Locator&) override {}
    /// Hands locator() to the next handler before the event. The position goes on from the previous stream.
    /// Throws util::assertion_failure unless the lengths are accurate.
    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;
    void berLengthForm(std::uint8_t form) override;
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override;
    void endLocalItem(std::uint32_t tag) override;
    bool startVariableLengthItem(std::uint64_t length) override;
    void endVariableLengthItem() override;
    bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                    char*& buffer) override;
    void value(const char* data, std::uint64_t size) override;

    /// Answers the running position.
    virtual const Locator& locator();
    /// Moves the origin of the count, initially 0, and the running position with it.
    virtual void setStartPosition(const std::streampos& position);
    /// Takes the running position back to the origin.
    virtual void resetPosition();

protected:
    bool startElement(const KLVElementStart& start) override;
    void endElement(KLVElementKind kind, const KLVKey& key) override;

private:
    void advance(std::uint64_t size);
    void advancePastPending();
    void reducePending(std::uint64_t size);
    std::uint8_t itemLengthSize() const;

    MonitoredLocator locator_;
    std::streampos startPosition_ = 0;
    std::uint64_t pending_ = 0; ///< Bytes of the innermost open construct that no event has covered yet.
    std::uint8_t berFieldSize_ = 0;
    LocalSetCoding itemCoding_;
};

} // namespace vexa
