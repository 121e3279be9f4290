#pragma once

#include "vexa/klv/handler.h"
#include "vexa/mxf/header/primed_set.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <utility>
#include <vector>

namespace vexa {

/// Collects local sets with two-byte tags into primed sets for a subclass, and declines all other KLV.
/// Events in the wrong state throw `util::assertion_failure`.
class VEXA_API MXFPrimedSetParser : public DullKLVHandler {
public:
    MXFPrimedSetParser() = default;
    MXFPrimedSetParser(const MXFPrimedSetParser&) = delete;
    MXFPrimedSetParser& operator=(const MXFPrimedSetParser&) = delete;

    void setLocator(const Locator& locator) override;

    /// Only checks that no stream is open: the subclass calls it and then sets the state.
    void startStream(bool accurateLengths) override;

    /// Drops a set that is still being collected.
    void endStream(bool stopped) override;
    bool startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                       std::uint32_t lengthType) override;
    void endLocalSet(const KLVKey& key) override;
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override;
    bool wantsValue(std::uint64_t, std::uint64_t&, std::uint64_t&, char*&) override { return true; }
    void value(const char* data, std::uint64_t size) override;

    /// Sets where findings go; it may be null and is not owned.
    virtual void setErrorHandler(ErrorHandler* errorHandler);

protected:
    /// The two primer states are for subclasses that read their primer from the stream.
    enum class State { beforeStart, beforePrimer, inPrimer, beforePrimedSet, inPrimedSet };

    /// Where in the stream the parser is.
    State state() const { return state_; }
    /// Moves the parser on; only a subclass leaves `beforeStart`.
    void setState(State state) { state_ = state; }

    /// Where findings go, or null.
    ErrorHandler* errorHandler() const { return errorHandler_; }

    /// The label of each known tag.
    virtual const MXFPrimerByTag& primer() = 0;

    /// Whether the set with this key is to be collected.
    virtual bool wantsPrimedSet(const KLVKey& key) = 0;

    /// Receives a complete set, which stays valid until the next wanted set starts.
    virtual void primedSet(const MXFPrimedSet& set) = 0;

    /// Learns of an item that is skipped because `primer` lacks its tag.
    virtual void tagMissing(std::uint16_t tag) = 0;

private:
    std::streampos position() const;
    void spareProperties();
    std::pair<MXFPropertyMap::iterator, bool> addProperty(const KLVKey& label);

    State state_ = State::beforeStart;
    const Locator* locator_ = nullptr;
    ErrorHandler* errorHandler_ = nullptr;
    MXFPrimedSet set_;
    Bytes* currentProperty_ = nullptr;              ///< The value in `set_` that is being delivered.
    std::vector<MXFPropertyMap::node_type> spares_; ///< Of earlier sets, whose memory serves the next properties.
};

} // namespace vexa
