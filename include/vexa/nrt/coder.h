#pragma once

#include "vexa/nrt/metadata.h"
#include "vexa/nrt/xml_content_handler.h"
#include "vexa/util/export.h"

#include <memory>

namespace vexa {

/// Makes a handler that sends each record to `writer` as one NonRealTimeMeta document, whatever the global locale.
/// The coder keeps the writer alive, and serves one thread at a time. Throws `util::assertion_failure` when `writer`
/// is empty.
///
/// `handle` throws `util::assertion_failure` before any event for a record without master metadata or with an empty
/// change table pointer. A value for which the format has no text throws too, mostly that type, and leaves the
/// document without its `endDocument`; the coder is then ready for the next record.
///
/// The record's zone text is appended to each date **without shifting the time**, whereas the parser subtracts the
/// offset: with "+09:00", every round trip moves the dates nine hours back. "Z" is safe.
///
/// The parser refuses some texts that the coder writes:
/// - the codec names "SD_10" (it reads only "SD-10") and "R-VEL_I_...";
/// - the aspect ratios "1.85:1", "2.39:1", "2.2:1", "2.7:1" and "1,1";
/// - format rates that it does not list, such as "47.95i", "48i", "100i", "72p", "75p", "90p" and "96p".
///
/// Other values come back changed:
/// - fractions of a second, the grouping of sound channels into tracks, and all of the channel status but its non-audio
///   bit are lost;
/// - Wave, AAC and floating-point sound come back as AES3, the last two with 0 bits, which the coder refuses;
/// - the bit rate of AVC and HEVC is that of the class in the name, and 0 when the name has none; so too for long-GOP
///   AVC with `cbgFlag`, while AVC-Intra without it comes back as 0 or at the frame size of 30 frames a second;
/// - `codecClassFlag`, `rvelModel` and the stored size are lost, so an R-VEL name may change on a second coding;
/// - TrVo at 12 bits comes back at 10;
/// - a rounded aspect ratio ("16:9" for 2837/1596) comes back as written, and then no longer fits the display size.
VEXA_API std::shared_ptr<NonRealTimeMetadataHandler>
createNonRealTimeMetadataCoder(std::shared_ptr<XMLContentHandler> writer);

} // namespace vexa
