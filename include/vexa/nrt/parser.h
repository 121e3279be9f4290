#pragma once

#include "vexa/nrt/metadata.h"
#include "vexa/nrt/xml_content_handler.h"
#include "vexa/util/export.h"

#include <memory>

namespace vexa {

/// Makes a content handler that builds a record from each NonRealTimeMeta document, whatever the global locale, and
/// gives it to `handler` at `endDocument`. The parser keeps the handler alive, and serves one thread at a time. Throws
/// `util::assertion_failure` when `handler` is empty.
///
/// Elements are known by their local names, and unknown ones are skipped. Dates are brought to UTC. Pieces of text
/// that are all white space count only between other pieces.
///
/// A text outside the format's vocabulary throws out of the event that carries it, and the reader must then abandon
/// the document. The exception is a `util::assertion_failure`, except that a timecode that cannot exist throws
/// `std::runtime_error`.
///
/// Not every record survives a round trip: see createNonRealTimeMetadataCoder.
VEXA_API std::shared_ptr<XMLContentHandler>
createNonRealTimeMetadataParser(std::shared_ptr<NonRealTimeMetadataHandler> handler);

} // namespace vexa
