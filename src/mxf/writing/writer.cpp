#include "vexa/mxf/writing/writer.h"

#include "klv/write_gathering.h"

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
    // What the file writer holds back belongs before whatever the new output makes of the stream.
    KLVWriteGathering::send(writer_);
    muxer_.setHandler(handler);
}

void MXFWriter::resetHandler() {
    muxer_.setHandler(&writer_);
}

KLVHandler& MXFWriter::getHandler() {
    return muxer_.getHandler();
}

} // namespace vexa
