/*
 * Turns the sector-read hint of a `brelo::fam_source` on or off, and does nothing for other
 * streams or a closed source.
 */
#include "toolkit/reading/sector_reads.h"

#include "vexa/toolkit/devices/file_device.h"

#include <boost/iostreams/stream.hpp>

namespace vexa {

void SectorReads::setHint(bool on) {
    constexpr int hint = brelo::fam_source::hint_read_sectors;
    auto* source = dynamic_cast<boost::iostreams::stream<brelo::fam_source>*>(&stream_);
    if (source && source->is_open() && (*source)->is_open())
        (*source)->hints(on ? hint : 0, hint);
}

} // namespace vexa
