#pragma once

#include "vexa/klv/coding.h"
#include "vexa/klv/handler.h"
#include "vexa/util/export.h"

#include <cstdint>

namespace vexa {

/// The arguments of the start event of any element with a key. It refers to the key, so it lasts only for the event.
struct KLVElementStart {
    KLVElementKind kind;        ///< Which start event it is.
    const KLVKey& key;          ///< As it stands in the stream.
    std::uint64_t length = 0;   ///< 0 for a label.
    LocalSetCoding coding = {}; ///< Of a local set; a variable-length pack has only the length type.
    bool simpleWrapper = false; ///< Of a wrapper; see wrapperKind().
};

/// Sends the start event of the element's kind and returns the handler's answer.
VEXA_API bool sendStart(KLVHandler& handler, const KLVElementStart& start);

/// Sends the end event of the given kind.
VEXA_API void sendEnd(KLVHandler& handler, KLVElementKind kind, const KLVKey& key);

/// Gathers the start and end events of the seven kinds of element in startElement() and endElement(), for a handler
/// derived from `Base` that treats the kinds alike. sendStart() and sendEnd() turn them back into events.
template <typename Base>
class KLVElementEvents : public Base {
public:
    using Base::Base;

    /// \name Element events, each of which goes to startElement() or endElement()
    /// \{

    /// \copydoc vexa::KLVHandler::startIndividualItem
    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override {
        return startElement({KLVElementKind::individualItem, key, length});
    }
    /// \copydoc vexa::KLVHandler::startLabel
    bool startLabel(const KLVKey& key) override { return startElement({KLVElementKind::label, key}); }
    /// \copydoc vexa::KLVHandler::startUniversalSet
    bool startUniversalSet(const KLVKey& key, std::uint64_t length) override {
        return startElement({KLVElementKind::universalSet, key, length});
    }
    /// \copydoc vexa::KLVHandler::startLocalSet
    bool startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                       std::uint32_t lengthType) override {
        return startElement({KLVElementKind::localSet, key, length, {lengthType, tagType}});
    }
    /// \copydoc vexa::KLVHandler::startFixedLengthPack
    bool startFixedLengthPack(const KLVKey& key, std::uint64_t length) override {
        return startElement({KLVElementKind::fixedLengthPack, key, length});
    }
    /// \copydoc vexa::KLVHandler::startVariableLengthPack
    bool startVariableLengthPack(const KLVKey& key, std::uint64_t length, std::uint32_t lengthType) override {
        return startElement({KLVElementKind::variableLengthPack, key, length, {lengthType}});
    }
    /// \copydoc vexa::KLVHandler::startWrapper
    bool startWrapper(const KLVKey& key, std::uint64_t length, bool simple) override {
        return startElement({KLVElementKind::wrapper, key, length, {}, simple});
    }

    /// \copydoc vexa::KLVHandler::endIndividualItem
    void endIndividualItem(const KLVKey& key) override { endElement(KLVElementKind::individualItem, key); }
    /// \copydoc vexa::KLVHandler::endLabel
    void endLabel(const KLVKey& key) override { endElement(KLVElementKind::label, key); }
    /// \copydoc vexa::KLVHandler::endUniversalSet
    void endUniversalSet(const KLVKey& key) override { endElement(KLVElementKind::universalSet, key); }
    /// \copydoc vexa::KLVHandler::endLocalSet
    void endLocalSet(const KLVKey& key) override { endElement(KLVElementKind::localSet, key); }
    /// \copydoc vexa::KLVHandler::endFixedLengthPack
    void endFixedLengthPack(const KLVKey& key) override { endElement(KLVElementKind::fixedLengthPack, key); }
    /// \copydoc vexa::KLVHandler::endVariableLengthPack
    void endVariableLengthPack(const KLVKey& key) override { endElement(KLVElementKind::variableLengthPack, key); }
    /// \copydoc vexa::KLVHandler::endWrapper
    void endWrapper(const KLVKey& key) override { endElement(KLVElementKind::wrapper, key); }
    /// \}

protected:
    /// Handles the start event of any element with a key and answers whether its content is wanted.
    virtual bool startElement(const KLVElementStart& start) = 0;
    /// Handles the end event of any element with a key.
    virtual void endElement(KLVElementKind kind, const KLVKey& key) = 0;
};

} // namespace vexa
