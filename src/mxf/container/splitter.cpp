#include "vexa/mxf/container/splitter.h"

#include "mxf/container/collectors.h"
#include "mxf/container/essence_data.h"
#include "mxf/container/own_key_tests.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/fill_item.h"
#include "vexa/mxf/container/element_key.h"
#include "vexa/util/text.h"

#include <array>
#include <optional>
#include <typeinfo>
#include <utility>

namespace vexa {
namespace {

constexpr util::uuid messages = "4C4D0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid;
constexpr util::uuid invalidElement = messages.message(1);
constexpr util::uuid unexpectedElement = messages.message(3);
constexpr util::uuid unsupportedLength = messages.message(4);

constexpr std::string_view expectedLocalSet = "expected GC Splitter local set";
constexpr std::string_view expectedLocalItem = "expected GC Splitter local item";
constexpr std::string_view expectedFixedPack = "expected GC Splitter fixed length pack";
constexpr std::string_view expectedVariablePack = "expected GC Splitter variable length pack";
constexpr std::string_view expectedPackItem = "expected GC Splitter variable length item";
constexpr std::string_view expectedValue = "expected GC Splitter value";

struct EssenceKind {
    bool (MXFGCSplitter::*matches)(const KLVKey&) const;
    void (MXFGCEssenceHandler::*deliver)(const KLVKey&, const char*, std::uint64_t);
};

constexpr std::array<EssenceKind, 4> essenceKinds{{
    {&MXFGCSplitter::isPictureElement, &MXFGCEssenceHandler::pictureElement},
    {&MXFGCSplitter::isSoundElement, &MXFGCEssenceHandler::soundElement},
    {&MXFGCSplitter::isDataElement, &MXFGCEssenceHandler::dataElement},
    {&MXFGCSplitter::isCompoundElement, &MXFGCEssenceHandler::compoundElement},
}};

inline std::optional<std::size_t> findKind(const MXFGCSplitter& splitter, const KLVKey& key) {
    for (std::size_t kind = 0; kind < essenceKinds.size(); ++kind) {
        if ((splitter.*essenceKinds[kind].matches)(key))
            return kind;
    }
    return std::nullopt;
}

template <typename... Types>
bool isElementOf(const KLVKeyPattern& pattern, const KLVKey& key, Types... types) {
    return ((gcItemType(key) == types) || ...) && pattern.matches(key);
}

} // namespace

struct VEXA_LOCAL MXFGCSplitter::Collectors {
    SystemElementCollector system;
    EssenceElementCollector essence;
    std::size_t essenceKind = 0; ///< Of the essence element being read, as its start found it.
    const std::type_info* ownTestsType = &typeid(MXFGCSplitter); ///< The type whose key tests are the kit's own.
    bool ownTests = false;                                       ///< Whether this stream's tests are.
};

void GCSplitterOwnKeyTests::declare(MXFGCSplitter& splitter, const std::type_info& type) {
    splitter.collectors_->ownTestsType = &type;
}

MXFGCSplitter::MXFGCSplitter() : MXFGCSplitter(nullptr, nullptr, nullptr) {}

MXFGCSplitter::MXFGCSplitter(MXFGCStructureHandler* structure, MXFGCSystemHandler* system, MXFGCEssenceHandler* essence)
    : structureHandler_(structure), systemHandler_(system), collectors_(std::make_unique<Collectors>()) {
    MXFGCSplitter::setEssenceHandler(essence);
}

MXFGCSplitter::~MXFGCSplitter() = default;

// Handlers and key tests

void MXFGCSplitter::setStructureHandler(MXFGCStructureHandler* handler) {
    structureHandler_ = handler;
}

MXFGCStructureHandler& MXFGCSplitter::structureHandler() {
    return util::present(structureHandler_, "structure handler is present");
}

void MXFGCSplitter::setSystemHandler(MXFGCSystemHandler* handler) {
    systemHandler_ = handler;
}

MXFGCSystemHandler& MXFGCSplitter::systemHandler() {
    return util::present(systemHandler_, "system handler is present");
}

void MXFGCSplitter::setEssenceHandler(MXFGCEssenceHandler* handler) {
    essenceHandler_ = handler;
    chunkedHandler_ = dynamic_cast<MXFGCChunkedEssenceHandler*>(handler);
}

MXFGCEssenceHandler& MXFGCSplitter::essenceHandler() {
    return util::present(essenceHandler_, "essence handler is present");
}

void MXFGCSplitter::setErrorHandler(ErrorHandler* handler) {
    errorHandler_ = handler;
}

bool MXFGCSplitter::isSystemElement(const KLVKey& key) const {
    return isElementOf(gcSystemElementPattern, key, GCItemType::cpSystem, GCItemType::system);
}

bool MXFGCSplitter::isEssenceElement(const KLVKey& key) const {
    return gcEssenceElementPattern.matches(key);
}

bool MXFGCSplitter::isPictureElement(const KLVKey& key) const {
    return isElementOf(gcEssenceElementPattern, key, GCItemType::cpPicture, GCItemType::picture);
}

bool MXFGCSplitter::isSoundElement(const KLVKey& key) const {
    return isElementOf(gcEssenceElementPattern, key, GCItemType::cpSound, GCItemType::sound);
}

bool MXFGCSplitter::isDataElement(const KLVKey& key) const {
    return isElementOf(gcEssenceElementPattern, key, GCItemType::cpData, GCItemType::data);
}

bool MXFGCSplitter::isCompoundElement(const KLVKey& key) const {
    return isElementOf(gcEssenceElementPattern, key, GCItemType::compound);
}

bool MXFGCSplitter::allowsMixedEssence() const {
    return false;
}

void MXFGCSplitter::report(const util::uuid& id, std::string_view text, const KLVKey& key) const {
    if (errorHandler_)
        errorHandler_->error(id, std::string(text) + " - " + toString(key));
}

// Streams and content packages

void MXFGCSplitter::startStream(bool accurateLengths) {
    util::check(state_ == State::beforeStart, "GC Splitter in before start state");
    util::check(accurateLengths, "GC Splitter has accurate lengths");
    streamForm_ = announcedForm_ = berNoForm;
    firstKey_ = {};
    collectors_->ownTests = typeid(*this) == *collectors_->ownTestsType;
    state_ = State::started;
    if (structureHandler_)
        structureHandler_->startStream(0);
}

void MXFGCSplitter::endStream(bool) {
    // The state goes first, so that the splitter can start again even when a handler throws.
    const State last = std::exchange(state_, State::beforeStart);
    if (last > State::started)
        endOpenPackage();
    if (last != State::beforeStart && structureHandler_)
        structureHandler_->endStream();
}

void MXFGCSplitter::berLengthForm(std::uint8_t form) {
    streamForm_ = form;
}

void MXFGCSplitter::findPackageBoundary(const KLVKey& key) {
    if (firstKey_ == KLVKey{})
        firstKey_ = key;
    else if (key != firstKey_)
        return;
    else if (state_ > State::started)
        endOpenPackage();
    inPackage_ = true;
    if (structureHandler_)
        structureHandler_->startContentPackage();
}

void MXFGCSplitter::endOpenPackage() {
    if (std::exchange(inPackage_, false) && structureHandler_)
        structureHandler_->endContentPackage();
}

bool MXFGCSplitter::startLabel(const KLVKey& key) {
    report(invalidElement, "invalid GC element", key);
    return false;
}

bool MXFGCSplitter::startUniversalSet(const KLVKey& key, std::uint64_t) {
    return MXFGCSplitter::startLabel(key);
}

bool MXFGCSplitter::startWrapper(const KLVKey& key, std::uint64_t, bool) {
    return MXFGCSplitter::startLabel(key);
}

// System elements

bool MXFGCSplitter::startSystemElement(const KLVKey& key, std::string_view expectation) {
    util::check(state_ != State::beforeStart, expectation);
    findPackageBoundary(key);
    collectors_->system.clear();
    wanted_ = false;
    if (!isSystemElement(key)) {
        report(invalidElement, "invalid GC system element", key);
        return false;
    }
    if (state_ == State::singleKindEssence)
        report(unexpectedElement, "unexpected GC system element", key);
    state_ = State::system;
    wanted_ = systemHandler_ && systemHandler_->wantsSystem(key);
    return wanted_;
}

bool MXFGCSplitter::deliversSystemElement(std::string_view expectation) const {
    util::check(state_ != State::beforeStart, expectation);
    return state_ == State::system && wanted_ && systemHandler_;
}

bool MXFGCSplitter::startLocalSet(const KLVKey& key, std::uint64_t, std::uint32_t, std::uint32_t) {
    return startSystemElement(key, expectedLocalSet);
}

void MXFGCSplitter::endLocalSet(const KLVKey& key) {
    if (deliversSystemElement(expectedLocalSet))
        systemHandler_->systemLocalSet(key, collectors_->system.localItems());
}

bool MXFGCSplitter::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    util::check(state_ == State::system, expectedLocalItem);
    collectors_->system.startLocalItem(tag, length);
    return true;
}

void MXFGCSplitter::endLocalItem(std::uint32_t) {
    util::check(state_ == State::system, expectedLocalItem);
}

bool MXFGCSplitter::startFixedLengthPack(const KLVKey& key, std::uint64_t length) {
    if (!startSystemElement(key, expectedFixedPack))
        return false;
    collectors_->system.startFixedPack(length);
    return true;
}

void MXFGCSplitter::endFixedLengthPack(const KLVKey& key) {
    if (deliversSystemElement(expectedFixedPack))
        systemHandler_->systemFixedLengthPack(key, collectors_->system.fixedPack());
}

bool MXFGCSplitter::startVariableLengthPack(const KLVKey& key, std::uint64_t, std::uint32_t) {
    return startSystemElement(key, expectedVariablePack);
}

void MXFGCSplitter::endVariableLengthPack(const KLVKey& key) {
    if (deliversSystemElement(expectedVariablePack))
        systemHandler_->systemVariableLengthPack(key, collectors_->system.packItems());
}

bool MXFGCSplitter::startVariableLengthItem(std::uint64_t length) {
    util::check(state_ == State::system, expectedPackItem);
    collectors_->system.startPackItem(length);
    return true;
}

void MXFGCSplitter::endVariableLengthItem() {
    util::check(state_ == State::system, expectedPackItem);
}

// Essence elements

bool MXFGCSplitter::startIndividualItem(const KLVKey& key, std::uint64_t length) {
    if (isFillItemKey(key))
        return false;
    util::check(state_ != State::beforeStart, "expected individual item");
    essenceKey_ = key;
    findPackageBoundary(key);
    collectors_->essence.start(nullptr, 0);
    wanted_ = chunked_ = false;
    wanted_ = acceptEssenceKey(key) && offerEssence(key, length);
    return wanted_;
}

bool MXFGCSplitter::acceptEssenceKey(const KLVKey& key) {
    const auto kind = isEssenceElement(key) ? findKind(*this, key) : std::nullopt;
    if (!kind) {
        report(invalidElement, "invalid GC essence element", key);
        return false;
    }
    collectors_->essenceKind = *kind;
    if (state_ == State::started) {
        state_ = State::singleKindEssence;
        firstKind_ = *kind;
    } else if (state_ == State::system) {
        state_ = State::mixedEssence;
    } else if (state_ == State::singleKindEssence && *kind != firstKind_) {
        state_ = State::mixedEssence;
        if (!allowsMixedEssence())
            report(unexpectedElement, "unexpected GC essence element", key);
    }
    return true;
}

bool MXFGCSplitter::offerEssence(const KLVKey& key, std::uint64_t length) {
    if (!essenceHandler_)
        return false;
    if (std::exchange(announcedForm_, streamForm_) != streamForm_)
        essenceHandler_->berLengthForm(streamForm_);
    char* buffer = nullptr;
    if (!essenceHandler_->wantsEssence(key, length, buffer))
        return false;
    collectors_->essence.start(buffer, length);
    // An empty element has no chunks; it is delivered whole at its end.
    chunked_ = !buffer && chunkedHandler_ && length != 0;
    return true;
}

bool MXFGCSplitter::wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                               char*& buffer) {
    if (state_ == State::system)
        return true;
    util::check(inEssence(), expectedValue);
    if (chunked_) {
        auto& chunks = util::present(chunkedHandler_, "has chunked essence handler");
        const bool wanted = chunks.wantsEssenceChunk(essenceKey_, length, chunkOffset, chunkLength, buffer);
        if (wanted || chunkOffset != 0)
            return wanted;
        chunked_ = false;
    }
    util::check(chunkOffset == 0, "valid GC Splitter chunk offset");
    if (length > maxFourByteLength && !collectors_->essence.hasSuppliedBuffer()) {
        skipOversizeElement(length);
        return false;
    }
    buffer = collectors_->essence.destination(length);
    chunkLength = length;
    return true;
}

void MXFGCSplitter::skipOversizeElement(std::uint64_t length) {
    if (errorHandler_) {
        errorHandler_->error(unsupportedLength,
                             "unsupported GC essence element length - 0x" + util::toHex(length) +
                                 ". Supply a buffer in wantsEssence to enable reading larger essence elements");
    }
    deliverEssence(essenceKey_, nullptr, length);
    wanted_ = false;
}

void MXFGCSplitter::value(const char* data, std::uint64_t size) {
    if (state_ == State::system) {
        collectors_->system.append(data, size);
        return;
    }
    util::check(inEssence(), expectedValue);
    if (chunked_)
        deliverEssence(essenceKey_, data, size);
    else
        collectors_->essence.append(data, size);
}

void MXFGCSplitter::endIndividualItem(const KLVKey& key) {
    if (isFillItemKey(key))
        return;
    util::check(state_ != State::beforeStart, "expected GC Splitter individual item");
    if (!inEssence())
        return;
    util::check(key == essenceKey_, "correct essence key");
    essenceKey_ = {};
    if (!std::exchange(chunked_, false) && wanted_)
        deliverEssence(key, collectors_->essence.data(), collectors_->essence.size());
}

void MXFGCSplitter::deliverEssence(const KLVKey& key, const char* data, std::uint64_t size) {
    if (!essenceHandler_)
        return;
    std::size_t kind = collectors_->essenceKind;
    if (!collectors_->ownTests) [[unlikely]] // the tests may answer otherwise now
        kind = util::present(findKind(*this, key), "valid GC essence element key");
    (essenceHandler_->*essenceKinds[kind].deliver)(key, data, size);
}

} // namespace vexa
