#pragma once

#include "vexa/acquisition/items.h"
#include "vexa/acquisition/metadata_object.h"
#include "vexa/util/error_handler.h"

namespace vexa {

/// Turns items into acquisition metadata. Keep one for all frames; it is not to be used from two threads at once.
class VEXA_API MXFAcquisitionMetadataModelParser {
public:
    virtual ~MXFAcquisitionMetadataModelParser() = default;

    /// Where repeated, malformed and missing properties are reported, and each unrecognized tag the first time that
    /// this parser meets it. The parser keeps the handler alive; it may be empty.
    virtual void setErrorHandler(std::shared_ptr<ErrorHandler> handler) = 0;

    /// One object for each acquisition set in the KLV items, in order; everything else is passed over. Unrecognized
    /// items become dark properties, and a set without an instance UID gets a zero one.
    /// Throws `klvutil::parse_error` for malformed KLV.
    virtual AcquisitionMetadataObjects parse(const AcquisitionMetadataItems& items) = 0;
};

/// A new parser without an error handler.
VEXA_API std::shared_ptr<MXFAcquisitionMetadataModelParser> createMXFAcquisitionMetadataModelParser();

} // namespace vexa
