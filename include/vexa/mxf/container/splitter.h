#pragma once

#include "vexa/klv/handler.h"
#include "vexa/mxf/container/essence_handler.h"
#include "vexa/mxf/container/structure_handler.h"
#include "vexa/mxf/container/system_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <memory>
#include <string_view>

namespace vexa {

/// Splits the KLV of a generic container into content packages, system elements and essence elements. A content
/// package starts wherever the first key of the stream recurs.
///
/// Elements that do not belong are reported and skipped; events out of order throw `util::assertion_failure`.
/// No handler is owned, each may be null, and they may be changed between streams.
class VEXA_API MXFGCSplitter : public DullKLVHandler {
public:
    /// A splitter without handlers.
    MXFGCSplitter();
    /// A splitter with these handlers.
    MXFGCSplitter(MXFGCStructureHandler* structure, MXFGCSystemHandler* system, MXFGCEssenceHandler* essence);
    ~MXFGCSplitter() override;

    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;
    void berLengthForm(std::uint8_t form) override;
    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override;
    void endIndividualItem(const KLVKey& key) override;
    bool startLabel(const KLVKey& key) override;
    bool startUniversalSet(const KLVKey& key, std::uint64_t length) override;
    bool startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                       std::uint32_t lengthType) override;
    void endLocalSet(const KLVKey& key) override;
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override;
    void endLocalItem(std::uint32_t tag) override;
    bool startFixedLengthPack(const KLVKey& key, std::uint64_t length) override;
    void endFixedLengthPack(const KLVKey& key) override;
    bool startVariableLengthPack(const KLVKey& key, std::uint64_t length, std::uint32_t lengthType) override;
    void endVariableLengthPack(const KLVKey& key) override;
    bool startVariableLengthItem(std::uint64_t length) override;
    void endVariableLengthItem() override;
    bool startWrapper(const KLVKey& key, std::uint64_t length, bool simple) override;
    bool wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                    char*& buffer) override;
    void value(const char* data, std::uint64_t size) override;

    /// @{
    /// The handlers. A getter throws `util::assertion_failure` when there is none. An essence handler that is an
    /// `MXFGCChunkedEssenceHandler` too is offered chunks whenever it supplies no buffer.
    virtual void setStructureHandler(MXFGCStructureHandler* handler);
    virtual MXFGCStructureHandler& structureHandler();
    virtual void setSystemHandler(MXFGCSystemHandler* handler);
    virtual MXFGCSystemHandler& systemHandler();
    virtual void setEssenceHandler(MXFGCEssenceHandler* handler);
    virtual MXFGCEssenceHandler& essenceHandler();
    virtual void setErrorHandler(ErrorHandler* handler);
    /// @}

    /// @{
    /// What a key stands for, by SMPTE ST 379-1. A subclass may accept further keys.
    virtual bool isSystemElement(const KLVKey& key) const;
    virtual bool isEssenceElement(const KLVKey& key) const;
    virtual bool isPictureElement(const KLVKey& key) const;
    virtual bool isSoundElement(const KLVKey& key) const;
    virtual bool isDataElement(const KLVKey& key) const;
    virtual bool isCompoundElement(const KLVKey& key) const;
    /// @}

    /// Whether a stream without system items may hold several kinds of essence without a report; here it may not.
    virtual bool allowsMixedEssence() const;

private:
    friend class GCSplitterOwnKeyTests;

    enum class State { beforeStart, started, system, singleKindEssence, mixedEssence };
    struct Collectors;

    bool inEssence() const { return state_ == State::singleKindEssence || state_ == State::mixedEssence; }
    void findPackageBoundary(const KLVKey& key);
    void endOpenPackage();
    bool startSystemElement(const KLVKey& key, std::string_view expectation);
    bool deliversSystemElement(std::string_view expectation) const;
    bool acceptEssenceKey(const KLVKey& key);
    bool offerEssence(const KLVKey& key, std::uint64_t length);
    void skipOversizeElement(std::uint64_t length);
    void deliverEssence(const KLVKey& key, const char* data, std::uint64_t size);
    void report(const util::uuid& id, std::string_view text, const KLVKey& key) const;

    MXFGCStructureHandler* structureHandler_ = nullptr;
    MXFGCSystemHandler* systemHandler_ = nullptr;
    MXFGCEssenceHandler* essenceHandler_ = nullptr;
    MXFGCChunkedEssenceHandler* chunkedHandler_ = nullptr;
    ErrorHandler* errorHandler_ = nullptr;

    State state_ = State::beforeStart;
    KLVKey firstKey_;
    KLVKey essenceKey_;
    std::size_t firstKind_ = 0; ///< The kind of essence that a stream without system items began with.
    std::uint8_t streamForm_ = 0;
    std::uint8_t announcedForm_ = 0;
    bool inPackage_ = false;
    bool wanted_ = false;
    bool chunked_ = false;
    std::unique_ptr<Collectors> collectors_;
};

} // namespace vexa
