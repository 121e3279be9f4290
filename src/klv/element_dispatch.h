#pragma once

#include "vexa/klv/element_events.h"

#include <array>

namespace vexa {

/// What sendStart() does, for the stages that every element passes, where a call more adds up.
inline bool sendStartEvent(KLVHandler& handler, const KLVElementStart& start) {
    switch (start.kind) {
    case KLVElementKind::individualItem:
        return handler.startIndividualItem(start.key, start.length);
    case KLVElementKind::label:
        return handler.startLabel(start.key);
    case KLVElementKind::universalSet:
        return handler.startUniversalSet(start.key, start.length);
    case KLVElementKind::localSet:
        return handler.startLocalSet(start.key, start.length, start.coding.tagType, start.coding.lengthType);
    case KLVElementKind::fixedLengthPack:
        return handler.startFixedLengthPack(start.key, start.length);
    case KLVElementKind::variableLengthPack:
        return handler.startVariableLengthPack(start.key, start.length, start.coding.lengthType);
    default:
        return handler.startWrapper(start.key, start.length, start.simpleWrapper);
    }
}

/// What sendEnd() does, for the same stages.
inline void sendEndEvent(KLVHandler& handler, KLVElementKind kind, const KLVKey& key) {
    static constexpr std::array endEvents{&KLVHandler::endIndividualItem,  &KLVHandler::endLabel,
                                          &KLVHandler::endUniversalSet,    &KLVHandler::endLocalSet,
                                          &KLVHandler::endFixedLengthPack, &KLVHandler::endVariableLengthPack,
                                          &KLVHandler::endWrapper};
    (handler.*endEvents[static_cast<std::size_t>(kind)])(key);
}

} // namespace vexa
