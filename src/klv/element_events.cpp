#include "vexa/klv/element_events.h"

#include "klv/element_dispatch.h"

namespace vexa {

bool sendStart(KLVHandler& handler, const KLVElementStart& start) {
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

void sendEnd(KLVHandler& handler, KLVElementKind kind, const KLVKey& key) {
    sendEndEvent(handler, kind, key);
}

} // namespace vexa
