#pragma once

#include <iosfwd>

namespace vexa {

/// While it lives, a stream over a `brelo::fam_source` fetches a sector at a time and not a whole buffer, which suits
/// the hops between partition packs. Other streams are left alone. Afterwards the hint is off, whatever it was before.
class SectorReads {
public:
    explicit SectorReads(std::istream& stream) : stream_(stream) { setHint(true); }
    SectorReads(const SectorReads&) = delete;
    SectorReads& operator=(const SectorReads&) = delete;
    ~SectorReads() { setHint(false); }

private:
    void setHint(bool on);

    std::istream& stream_;
};

} // namespace vexa
