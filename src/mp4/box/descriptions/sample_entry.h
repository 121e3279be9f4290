#pragma once

#include "mp4/box/boxes/table.h"
#include "mp4/box/descriptions/descriptors.h"
#include "mp4/box/descriptions/entry_details.h"
#include "mp4/box/descriptions/protection.h"
#include "mp4/box/descriptions/video_configuration.h"

#include <variant>

namespace vexa::box {

using EntryKind = qz9_sample_entry_kind;

/// A sample entry (ISO/IEC 14496-12, 8.5.2), as views of the bytes that it was parsed from.
class SampleEntry {
public:
    /// The handler type, not the entry's code, decides how it is read.
    SampleEntry(Memory& memory, LoadedBox box, std::uint32_t handlerType);

    /// This entry; `wrongKind` unless it is of one of the kinds.
    template <class... Kinds>
    const SampleEntry& ofKind(Kinds... kinds) const {
        require(((info.kind == kinds) || ...), wrongKind);
        return *this;
    }

    /// The details of one kind; `wrongKind` for an entry of another.
    template <class Details>
    const Details& details() const {
        return present(std::get_if<Details>(&details_), wrongKind);
    }

    /// The information record of those details, with the fields that all entries have.
    template <class Details>
    auto detailedInfo() const {
        auto detailed = details<Details>().info;
        static_cast<qz9_play_sample_entry_info&>(detailed) = info;
        return detailed;
    }

    const AvcConfiguration& avc() const { return present(std::get_if<AvcConfiguration>(&codec_), wrongKind); }
    const HevcConfiguration& hevc() const { return present(std::get_if<HevcConfiguration>(&codec_), wrongKind); }
    const ElementaryStream& stream() const { return present(std::get_if<ElementaryStream>(&codec_)); }

    /// The type of the first protection scheme, or the format when there is none.
    std::uint32_t schemeType() const;

    qz9_play_sample_entry_info info;
    Span childArea{};
    List<Protection> protections;

private:
    void readFields(Cursor& in);
    void readChild(Memory& memory, const LoadedBox& child, EntryKind family);
    void readCodec(Memory& memory, const LoadedBox& child);

    std::variant<NoDetails, VisualDetails, AudioDetails, SubtitleDetails, TimecodeDetails, GraphicsDetails> details_;
    std::variant<std::monostate, AvcConfiguration, HevcConfiguration, ElementaryStream> codec_;
};

/// The entries of an "stsd" box with the bytes that they refer to.
struct SampleDescriptions {
    SampleDescriptions(const File& file, const CountedBox& stsd, std::uint32_t handlerType);

    Block block;
    List<SampleEntry> entries;
};

} // namespace vexa::box
