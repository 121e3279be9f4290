/*
 * Gives the two handler classes their destructors, defined once, outside the headers.
 */
#include "vexa/nrt/metadata.h"
#include "vexa/nrt/xml_content_handler.h"

namespace vexa {

XMLContentHandler::~XMLContentHandler() = default;
NonRealTimeMetadataHandler::~NonRealTimeMetadataHandler() = default;

} // namespace vexa
