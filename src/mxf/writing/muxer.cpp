/*
 * Gives access to the separate inputs for structure, header metadata, index and essence, and to
 * the output handler held by the monitor.
 */
#include "vexa/mxf/writing/muxer.h"

namespace vexa {

MXFMuxer::MXFMuxer(KLVHandler* output) : monitor_(output) {}

void MXFMuxer::setHandler(KLVHandler* output) {
    // Only the target inside the monitor changes, so input handlers obtained earlier remain the
    // same objects.
    monitor_.setHandler(output);
}

KLVHandler& MXFMuxer::getHandler() {
    return monitor_.handler();
}

MXFStructureHandler& MXFMuxer::getStructureHandler() {
    return structureCoder_;
}

KLVHandler& MXFMuxer::getMetadataHandler() {
    return headerMetadataPadder_;
}

KLVHandler& MXFMuxer::getIndexHandler() {
    return indexPadder_;
}

KLVHandler& MXFMuxer::getEssenceHandler() {
    return streamFilter_;
}

} // namespace vexa
