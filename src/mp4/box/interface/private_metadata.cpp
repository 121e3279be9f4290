/*
 * Opens the MTDF or MTDT item of the movie or of a track and answers questions about its entries.
 * Both kinds are parsed by openEntries into the same MetadataEntries handle, which the other
 * functions take and which lives until it is released. They differ in that MTDF entries are
 * reported without their flag and that only MTDT lets the caller limit what is loaded. Some MTDT
 * values get further decoding, as a table of pairs or as the value of the presentation tag.
 */
#include "mp4/box/interface/private_metadata.h"

#include "mp4/box/interface/call.h"

namespace vexa {

using namespace box;

namespace {

// Track 0 stands for the movie, so real tracks count from 1. An item that is there but has no
// entry bytes gives notFound, and no handle is made for it.
void* openEntries(qz9_play_t play, std::uint32_t track, std::uint32_t type, std::uint32_t loadLimit) {
    const auto& items = track == 0 ? playOf(play).movie().userMetadata : playOf(play).track(track).userMetadata;
    const PrivateItem& item = present(findItem(items, type));
    require(item.entries.size != 0, notFound);
    return newHandle<MetadataEntries>(play, readMetadataEntries(fileOf(play), item, loadLimit));
}

// The reference points into the handle's list, so it must not outlive the handle.
const MetadataEntry& entryOf(void* entries, std::uint32_t n) {
    return nth(as<MetadataEntries>(entries), n);
}

// The parsed entries are kept in the MTDT form for both kinds; this drops the flag for MTDF
// callers.
qz9_play_mtdf_entry_info withoutFlag(const qz9_play_mtdt_entry_info& info) {
    return {info.tag, info.firstField, info.secondField, info.valueLength};
}

// Going through withValue lets a value that was left in the file be copied in the same way as one
// held in memory.
void copyValue(qz9_play_t play, const MetadataEntry& entry, std::uint32_t size, void* buffer) {
    entry.withValue(fileOf(play), [&](Cursor value) { copyBody(play, {value.rest()}, size, buffer); });
}

// The tag must match exactly, while each field has a wildcard. Both wildcards lie outside the
// 16-bit range of the stored fields: 0xFFFF in an entry compares as 65535, never as -1 or
// 0xFFFFFFFF. The result is an entry number that entryOf accepts.
std::uint32_t findEntry(void* entries, std::uint32_t start, std::uint32_t tag, std::int32_t firstField,
                        std::uint32_t secondField) {
    return findFrom(as<MetadataEntries>(entries), start, [&](const MetadataEntry& entry) {
        return entry.info.tag == tag && (firstField == qz9_any || firstField == entry.info.firstField) &&
               (secondField == qz9_any_second_field || secondField == entry.info.secondField);
    });
}

constexpr std::uint16_t pairTableField = 0x0101;
// The distance from one pair to the next, though only the first 8 bytes of each are handed out.
constexpr std::uint32_t pairSize = 12;

/// "und", packed like the language of a media header.
constexpr std::int32_t presentationFirstField = 0x55C4;

/// Calls `use` with the head of an entry's pair table and a cursor over its pairs.
template <class Use>
void withPairTable(qz9_play_t play, const MetadataEntry& entry, Use use) {
    // The second field tells the layout of the value, so it is tested before any byte is taken as
    // a table head.
    require(entry.info.secondField == pairTableField, invalidArgument);
    entry.withValue(fileOf(play), [&](Cursor in) {
        const std::uint32_t value = in.u32();
        in.skip(4);
        const std::uint32_t declaredCount = in.u32();
        // The declared count is limited by the bytes that remain: 10 declared pairs with 36 bytes
        // left become 3. The cursor now stands at the first pair.
        use(qz9_play_mtdt_list_info{value, clampCount(declaredCount, in.remaining(), pairSize)}, in);
    });
}

} // namespace

qz9_retcode qz9_play_get_mtdf_info(qz9_play_t play, std::uint32_t track, void** mtdf) {
    // With the largest limit, no 32-bit value length exceeds it, so MTDF values are loaded when
    // the item is opened.
    return call({play, mtdf}, [&] { *mtdf = openEntries(play, track, fourcc("MTDF"), UINT32_MAX); });
}

qz9_retcode qz9_play_release_mtdf(qz9_play_t play, void* mtdf) {
    return releaseHandle<MetadataEntries>(play, mtdf);
}

qz9_retcode qz9_play_get_mtdf_entry_num(qz9_play_t play, void* mtdf, std::uint32_t* count) {
    return call({play, mtdf, count}, [&] { *count = countOf(as<MetadataEntries>(mtdf)); });
}

qz9_retcode qz9_play_get_mtdf_entry_info(qz9_play_t play, void* mtdf, std::uint32_t n, qz9_play_mtdf_entry_info* info) {
    return call({play, mtdf, n, info}, [&] { *info = withoutFlag(entryOf(mtdf, n).info); });
}

qz9_retcode qz9_play_get_mtdf_entry_body(qz9_play_t play, void* mtdf, std::uint32_t n, std::uint32_t size,
                                         void* buffer) {
    return call({play, mtdf, n, buffer}, [&] { copyValue(play, entryOf(mtdf, n), size, buffer); });
}

qz9_retcode qz9_play_find_mtdf_entry(qz9_play_t play, void* mtdf, std::uint32_t start, std::uint32_t tag,
                                     std::int32_t firstField, std::uint32_t secondField, std::uint32_t* index,
                                     qz9_play_mtdf_entry_info* info) {
    return call({play, mtdf, start, index, info}, [&] {
        *index = findEntry(mtdf, start, tag, firstField, secondField);
        *info = withoutFlag(entryOf(mtdf, *index).info);
    });
}

// A small loadLimit saves memory, but larger values are then read from the file when asked for, so
// the file must still be usable at that time.
qz9_retcode qz9_play_get_mtdt_info(qz9_play_t play, std::uint32_t track, std::uint32_t loadLimit, void** mtdt) {
    return call({play, mtdt}, [&] { *mtdt = openEntries(play, track, fourcc("MTDT"), loadLimit); });
}

qz9_retcode qz9_play_release_mtdt(qz9_play_t play, void* mtdt) {
    return releaseHandle<MetadataEntries>(play, mtdt);
}

qz9_retcode qz9_play_get_mtdt_entry_num(qz9_play_t play, void* mtdt, std::uint32_t* count) {
    return call({play, mtdt, count}, [&] { *count = countOf(as<MetadataEntries>(mtdt)); });
}

qz9_retcode qz9_play_get_mtdt_entry_info(qz9_play_t play, void* mtdt, std::uint32_t n, qz9_play_mtdt_entry_info* info) {
    return call({play, mtdt, n, info}, [&] { *info = entryOf(mtdt, n).info; });
}

qz9_retcode qz9_play_get_mtdt_entry_body(qz9_play_t play, void* mtdt, std::uint32_t n, std::uint32_t size,
                                         void* buffer) {
    return call({play, mtdt, n, buffer}, [&] { copyValue(play, entryOf(mtdt, n), size, buffer); });
}

qz9_retcode qz9_play_get_mtdt_entry_list_info(qz9_play_t play, void* mtdt, std::uint32_t n,
                                              qz9_play_mtdt_list_info* info) {
    return call({play, mtdt, n, info}, [&] {
        // Only the head is wanted, so the cursor over the pairs is ignored.
        withPairTable(play, entryOf(mtdt, n), [&](qz9_play_mtdt_list_info head, Cursor) { *info = head; });
    });
}

qz9_retcode qz9_play_get_mtdt_entry_list_item(qz9_play_t play, void* mtdt, std::uint32_t n, std::uint32_t pair,
                                              qz9_play_mtdt_list_item* item) {
    return call({play, mtdt, n, pair, item}, [&] {
        withPairTable(play, entryOf(mtdt, n), [&](qz9_play_mtdt_list_info head, Cursor pairs) {
            // The limit is the clamped count, which keeps the reads below inside the value.
            require(pair <= head.pairCount, notFound);
            // Pairs count from 1, so pair 3 skips 24 bytes. A pair of 0 must not get here, as the
            // subtraction would wrap. The product is formed in 64 bits because 32 could overflow
            // for large numbers.
            pairs.skip(std::uint64_t{pair - 1} * pairSize);
            *item = {pairs.u32(), pairs.u32()};
        });
    });
}

qz9_retcode qz9_play_get_mtdt_tag10_info(qz9_play_t play, void* mtdt, std::uint32_t* index,
                                         qz9_play_mtdt_entry_info* entry, qz9_play_mtdt_tag10_info* info) {
    return call({play, mtdt, index, entry, info}, [&] {
        // The second field 0 is matched literally and is no wildcard. The search starts at entry
        // 1, so the first match in the item is taken.
        const std::uint32_t n = findEntry(mtdt, 1, presentationTag, presentationFirstField, 0);
        *info = readPresentationValue(fileOf(play), entryOf(mtdt, n));
        *entry = entryOf(mtdt, n).info;
        *index = n;
    });
}

// Works like the MTDF search but reports the flag too, which cannot itself be searched for.
qz9_retcode qz9_play_find_mtdt_entry(qz9_play_t play, void* mtdt, std::uint32_t start, std::uint32_t tag,
                                     std::int32_t firstField, std::uint32_t secondField, std::uint32_t* index,
                                     qz9_play_mtdt_entry_info* info) {
    return call({play, mtdt, start, index, info}, [&] {
        *index = findEntry(mtdt, start, tag, firstField, secondField);
        *info = entryOf(mtdt, *index).info;
    });
}

} // namespace vexa
