#include "vexa/klv/element_events.h"

#include "klv/element_dispatch.h"

namespace vexa {

bool sendStart(KLVHandler& handler, const KLVElementStart& start) {
    return sendStartEvent(handler, start);
}

void sendEnd(KLVHandler& handler, KLVElementKind kind, const KLVKey& key) {
    sendEndEvent(handler, kind, key);
}

} // namespace vexa
