#include "vexa/mxf/writing/writer.h"

namespace vexa {

MXFWriter::MXFWriter(std::ostream& output) : writer_(output) {}

MXFStructureHandler& MXFWriter::getStructureHandler() {
    return muxer_.getStructureHandler();
}

KLVHandler& MXFWriter::getMetadataHandler() {
    return muxer_.getMetadataHandler();
}

KLVHandler& MXFWriter::getIndexHandler() {
    return muxer_.getIndexHandler();
}

KLVHandler& MXFWriter::getEssenceHandler() {
    return muxer_.getEssenceHandler();
}

void MXFWriter::setHandler(KLVHandler* handler) {
    muxer_.setHandler(handler);
}

void MXFWriter::resetHandler() {
    muxer_.setHandler(&writer_);
}

KLVHandler& MXFWriter::getHandler() {
    return muxer_.getHandler();
}

} // namespace vexa
