#pragma once

#include "mp4/box/core/walk.h"
#include "mp4/box/interface/track.h"

namespace vexa::box {

/// An entry of a "dref" box (ISO/IEC 14496-12, 8.7.2).
class DataReference {
public:
    explicit DataReference(LoadedBox box);

    qz9_play_dref_entry_info info() const { return {type_, name_.length(), location_.length()}; }

    /// `wrongKind` unless it is a "urn " entry.
    Body name() const;

    /// `wrongKind` unless it is a "url " or "urn " entry.
    Body location() const;

private:
    std::uint32_t type_;
    Body name_;
    Body location_;
};

/// Decodes at most `count` entries, which stay views of the bytes.
List<DataReference> parseDataReferences(Memory& memory, Cursor entries, std::uint32_t count);

} // namespace vexa::box
