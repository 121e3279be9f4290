#pragma once

#include "vexa/klv/ber_length.h"
#include "vexa/klv/element_events.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/mxf/structure/structure_validator.h"
#include "vexa/util/check.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <optional>

namespace vexa {

/// Splits the KLV of an MXF file into its structure and the three sections of each partition.
///
/// Sections are told apart by position alone: a partition pack and one fill item, `headerByteCount` bytes of header
/// metadata, `indexByteCount` bytes of index, and essence up to the next partition pack or the random index pack. Each
/// section that is not empty reaches its handler as a stream of its own. A structure that cannot be followed is
/// reported as fatal and thrown as `std::runtime_error`.
class VEXA_API MXFSplitter : public KLVElementEvents<KLVHandler> {
public:
    /// The position as the splitter's handlers see it. It rests at the end of the previous element while a section or
    /// a partition is opened or closed.
    class VEXA_API DelegatedLocator : public Locator {
    public:
        const std::streampos& streampos() const override { return position_; }

    private:
        friend MXFSplitter;
        std::streampos position_ = -1;
    };

    /// The handlers must outlive the splitter. `validate` puts an `MXFStructureValidator` in front of `structure`.
    MXFSplitter(MXFStructureHandler& structure, KLVHandler& metadata, KLVHandler& index, KLVHandler& essence,
                bool validate);
    MXFSplitter(const MXFSplitter&) = delete;
    MXFSplitter& operator=(const MXFSplitter&) = delete;

    void setLocator(const Locator& locator) override;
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

    /// Sets where the findings of the splitter and its validator go; it may be null and is not owned.
    virtual void setErrorHandler(ErrorHandler* errorHandler);

    /// Tells the structure handler of a run-in. Throws `util::assertion_failure` once the stream has started.
    virtual void runIn(std::uint64_t length);

protected:
    bool startElement(const KLVElementStart& start) override;
    void endElement(KLVElementKind kind, const KLVKey& key) override;

private:
    enum class State {
        beforeStart,
        expectingPartition,
        readingPartitionPack,
        partitionPackRead, ///< Not announced yet, because a fill item may follow.
        headerMetadata,
        indexData,
        essenceData,
        readingRandomIndexPack,
        afterRandomIndexPack
    };

    void copyPosition() { locator_.position_ = util::present(readerLocator_, "has locator").streampos(); }
    std::uint64_t offset() const;

    /// Whether the events go to the essence handler, whose stream has started, at the top level of the section.
    bool isInsideEssence() const { return state_ == State::essenceData && delegateStarted_ && openUniversalSets_ == 0; }
    bool isDelegating() const;
    bool isCollecting() const;
    KLVHandler& delegate();
    KLVHandler& itemDelegate(std::string_view condition);
    bool startDelegating(const KLVElementStart& start);
    bool forwardStart(const KLVElementStart& start);
    void endDelegate(bool stopped);

    bool startsStructure(const KLVElementStart& start) const;
    bool startCollecting(const KLVElementStart& start);
    void endOwnElement(KLVElementKind kind, const KLVKey& key);
    void decodePartitionPack(const KLVKey& key);
    void decodeRandomIndexPack(const KLVKey& key);

    void openPendingPartition();
    void closePartition();
    void advanceByByteCounts();
    void leaveSectionAt(std::uint64_t end, State next);
    [[noreturn]] void failByteCount() const;
    void finishStream(bool stopped);

    std::optional<MXFStructureValidator> validator_;
    MXFStructureHandler& structure_;
    KLVHandler& metadata_;
    KLVHandler& index_;
    KLVHandler& essence_;
    ErrorHandler* errorHandler_ = nullptr;
    const Locator* readerLocator_ = nullptr;
    DelegatedLocator locator_;

    State state_ = State::beforeStart;
    std::uint8_t berForm_ = berNoForm;
    std::size_t openUniversalSets_ = 0;
    bool delegateStarted_ = false;
    bool partitionOpen_ = false;
    bool lastItemWasFill_ = false;

    Bytes collected_; ///< The value of the partition pack or random index pack being read.
    std::uint64_t packStart_ = 0;
    std::uint64_t packByteCount_ = 0;
    KLVKey partitionKey_;
    MXFPartitionPack pack_;
};

} // namespace vexa
