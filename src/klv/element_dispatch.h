#pragma once

#include "vexa/klv/element_events.h"

#include <array>

namespace vexa {

/// What sendStart() does, for the stages that every element passes, where a call more adds up: the kind that most
/// elements are goes straight to its event.
inline bool sendStartEvent(KLVHandler& handler, const KLVElementStart& start) {
    if (start.kind == KLVElementKind::individualItem)
        return handler.startIndividualItem(start.key, start.length);
    return sendStart(handler, start);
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
