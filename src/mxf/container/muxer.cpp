#include "vexa/mxf/container/muxer.h"

namespace vexa {

MXFGCMuxer::MXFGCMuxer() = default;

MXFGCMuxer::MXFGCMuxer(KLVHandler& output) : monitor_(&output) {}

MXFGCMuxer::~MXFGCMuxer() = default;

void MXFGCMuxer::setHandler(KLVHandler* output) {
    monitor_.setHandler(output);
}

KLVHandler& MXFGCMuxer::handler() {
    return monitor_.handler();
}

MXFGCStructureHandler& MXFGCMuxer::structureHandler() {
    return padder_;
}

MXFGCSystemHandler& MXFGCMuxer::systemHandler() {
    return systemCoder_;
}

MXFGCEssenceHandler& MXFGCMuxer::essenceHandler() {
    return essenceCoder_;
}

const Locator& MXFGCMuxer::locator() {
    return monitor_.locator();
}

} // namespace vexa
