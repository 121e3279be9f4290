/*
 * Reads the profile and LICI entries that the opened file's tree already holds, and lists the
 * "uuid" boxes of a range that the caller picks. The profile getters find an item by type and
 * number, then decode its payload from the file on every call, so nothing decoded is kept between
 * calls. The range listings instead build a list behind a handle, which the entry and find
 * functions read until the matching release function frees it. One test, privateCode, splits the
 * "uuid" boxes between the two kinds of list.
 */
#include "mp4/box/interface/private_metadata.h"

#include "mp4/box/interface/call.h"

namespace vexa {

using namespace box;

namespace {

using PrivateBoxList = List<qz9_box_info>;
using UuidBoxList = List<qz9_play_uuid_entry_info>;

/// A box header and a user type.
constexpr std::uint64_t smallestUuidBox = 24;

// The number n counts only the entries of the given type, so VPRF 2 is the second VPRF entry
// wherever it stands in PROF.
Span profileOf(qz9_play_t play, std::uint32_t type, std::uint32_t n) {
    return present(findItem(playOf(play).tree().profiles, type, n)).payload;
}

/// The words that follow the version and flags of a profile.
template <std::size_t Count>
std::array<std::uint32_t, Count> readProfile(qz9_play_t play, std::uint32_t type, std::uint32_t n) {
    // The buffer holds 4 bytes of version and flags and 4 for each word: 36 bytes for 8 words, 16
    // for 3.
    Head<4 + 4 * Count> in(fileOf(play), profileOf(play, type, n));
    in.fullBox();
    return in.template array<std::array<std::uint32_t, Count>>();
}

// The 44 bytes are 4 of version and flags, 24 of words and 16 of pairs. Braced initialisers run
// from left to right, which keeps these reads in file order; as arguments of an ordinary function
// call they would have no fixed order.
qz9_play_vprf_info readVideoProfile(qz9_play_t play, std::uint32_t n) {
    Head<44> in(fileOf(play), profileOf(play, fourcc("VPRF"), n));
    in.fullBox();
    return {in.array<std::array<std::uint32_t, 6>>(), {in.wordPair(), in.wordPair(), in.wordPair(), in.wordPair()}};
}

// The body is only a position and a size in the file, so asking for the info does not load it.
struct ProfileExtension {
    qz9_play_prex_info info;
    Span body;
};

ProfileExtension readProfileExtension(qz9_play_t play, std::uint32_t n) {
    Head<16> in(fileOf(play), profileOf(play, fourcc("PREX"), n));
    in.fullBox();
    qz9_play_prex_info info{in.u32(), {}, 0};
    // Only these two types carry two extra words ahead of the body. For other types the words stay
    // 0 and nothing is consumed for them.
    if (info.type == fourcc("VPRF") || info.type == fourcc("APRF")) {
        info.words = {in.u32(), in.u32()};
    }
    // The size must be checked before the cast: a body of 0x100000005 bytes would otherwise be
    // reported as 5.
    require(in.tail().size <= UINT32_MAX, overflow);
    info.bodySize = static_cast<std::uint32_t>(in.tail().size);
    return {info, in.tail()};
}

// The user type has to be read from each "uuid" box before a visitor can tell whether the box is
// private.
template <class Visit>
void forEachUuidBox(const File& file, Span range, Visit visit) {
    for (const Box& box : children(file, range)) {
        if (box.type == fourcc("uuid")) {
            visit(readUuidBox(file, box));
        }
    }
}

// Keeps the private boxes in the order of the walk. The wildcard qz9_any is -1, which becomes
// 0xFFFFFFFF when cast and so is compared as an unsigned code.
PrivateBoxList listPrivateBoxes(const File& file, Span range, std::uint32_t wanted) {
    PrivateBoxList boxes(file.memory());
    forEachUuidBox(file, range, [&](const UuidBox& box) {
        if (const auto code = privateCode(box.userType);
            code && (wanted == static_cast<std::uint32_t>(qz9_any) || wanted == *code)) {
            // The entry carries the private code where an ordinary box listing has the box type;
            // the find function below compares against it.
            boxes.push_back({*code, box});
        }
    });
    return boxes;
}

// Takes what listPrivateBoxes passes over, so over the same range a "uuid" box is in this list or
// is a private one, not both.
UuidBoxList listOtherUuidBoxes(const File& file, Span range) {
    UuidBoxList boxes(file.memory());
    forEachUuidBox(file, range, [&](const UuidBox& box) {
        if (!privateCode(box.userType)) {
            boxes.push_back({box.box, box.userType, box.payload});
        }
    });
    return boxes;
}

} // namespace

// The initialisers must follow the field order of qz9_play_prof_entry_num. All six are plain
// 32-bit counts, so a swapped pair would still compile. Entries of another type are not counted.
qz9_retcode qz9_play_get_uuid_prof_entry_num(qz9_play_t play, qz9_play_prof_entry_num* counts) {
    return call({play, counts}, [&] {
        const PrivateItems& items = present(playOf(play).tree().profiles);
        const auto count = [&items](std::uint32_t type) {
            return static_cast<std::uint32_t>(std::ranges::count(items, type, &Box::type));
        };
        *counts = {count(fourcc("FPRF")), count(fourcc("VPRF")), count(fourcc("APRF")),
                   count(fourcc("BPRF")), count(fourcc("PPRF")), count(fourcc("PREX"))};
    });
}

qz9_retcode qz9_play_get_uuid_prof_vprf_info(qz9_play_t play, std::uint32_t n, qz9_play_vprf_info* info) {
    return call({play, n, info}, [&] { *info = readVideoProfile(play, n); });
}

qz9_retcode qz9_play_get_uuid_prof_aprf_info(qz9_play_t play, std::uint32_t n, qz9_play_aprf_info* info) {
    return call({play, n, info}, [&] { *info = readProfile<8>(play, fourcc("APRF"), n); });
}

qz9_retcode qz9_play_get_uuid_prof_bprf_info(qz9_play_t play, std::uint32_t n, qz9_word_triple* info) {
    return call({play, n, info}, [&] { *info = readProfile<3>(play, fourcc("BPRF"), n); });
}

qz9_retcode qz9_play_get_uuid_prof_pprf_info(qz9_play_t play, std::uint32_t n, qz9_word_triple* info) {
    return call({play, n, info}, [&] { *info = readProfile<3>(play, fourcc("PPRF"), n); });
}

// Decodes two words and hands out the first.
qz9_retcode qz9_play_get_uuid_prof_fprf_info(qz9_play_t play, std::uint32_t n, std::uint32_t* word) {
    return call({play, n, word}, [&] { *word = readProfile<2>(play, fourcc("FPRF"), n)[0]; });
}

qz9_retcode qz9_play_get_uuid_prof_prex_info(qz9_play_t play, std::uint32_t n, qz9_play_prex_info* info) {
    return call({play, n, info}, [&] { *info = readProfileExtension(play, n).info; });
}

// Finds and decodes the entry again rather than relying on an earlier info call. A caller learns
// the size it needs from bodySize.
qz9_retcode qz9_play_get_uuid_prof_prex_body(qz9_play_t play, std::uint32_t n, std::uint32_t size, void* buffer) {
    return call({play, n, buffer}, [&] {
        const Span body = readProfileExtension(play, n).body;
        // This must precede the read, which writes the whole body. A body of 100 bytes with a size
        // of 64 gives outOfMemory; with a size of 200 only 100 bytes are requested.
        require(body.size <= size, outOfMemory);
        fileOf(play).read(body.offset, {static_cast<std::uint8_t*>(buffer), body.size});
    });
}

qz9_retcode qz9_play_get_uuid_lici_entry_num(qz9_play_t play, std::uint32_t* count) {
    return call({play, count}, [&] { *count = countOf(present(playOf(play).tree().lici)); });
}

// Here n runs over all the boxes of LICI whatever their type, unlike the numbers of the profile
// getters.
qz9_retcode qz9_play_get_uuid_lici_entry_info(qz9_play_t play, std::uint32_t n, qz9_box_info* info) {
    return call({play, n, info}, [&] {
        const PrivateItem& item = nth(present(playOf(play).tree().lici), n);
        *info = {item.type, item};
    });
}

qz9_retcode qz9_play_get_private_uuid_list(qz9_play_t play, std::uint64_t offset, std::uint64_t size, std::int64_t code,
                                           void** list) {
    // The range must have room for at least one box header of 8 bytes and a user type of 16. The
    // code arrives as 64 bits and keeps its low 32, so -1 and 0xFFFFFFFF both ask for all private
    // boxes.
    return call({play, list, size >= smallestUuidBox}, [&] {
        *list = newHandle<PrivateBoxList>(
            play, listPrivateBoxes(fileOf(play), {offset, size}, static_cast<std::uint32_t>(code)));
    });
}

qz9_retcode qz9_play_release_private_uuid_list(qz9_play_t play, void* list) {
    return releaseHandle<PrivateBoxList>(play, list);
}

qz9_retcode qz9_play_get_private_uuid_list_entry_num(qz9_play_t play, void* list, std::uint32_t* count) {
    return call({play, list, count}, [&] { *count = countOf(as<PrivateBoxList>(list)); });
}

qz9_retcode qz9_play_get_private_uuid_list_entry_info(qz9_play_t play, void* list, std::uint32_t n,
                                                      qz9_box_info* info) {
    return call({play, list, n, info}, [&] { *info = nth(as<PrivateBoxList>(list), n); });
}

// The code is compared for equality, so qz9_any is no wildcard here. To go on to the next match,
// pass the returned index plus 1 as start.
qz9_retcode qz9_play_find_private_uuid_list_entry(qz9_play_t play, void* list, std::uint32_t start, std::uint32_t code,
                                                  std::uint32_t* index, qz9_box_info* info) {
    return call({play, list, start, index, info, code}, [&] {
        *index = findFrom(as<PrivateBoxList>(list), start, [code](const auto& box) { return box.type == code; });
        *info = nth(as<PrivateBoxList>(list), *index);
    });
}

qz9_retcode qz9_play_get_uuid_list(qz9_play_t play, std::uint64_t offset, std::uint64_t size, void** list) {
    return call({play, list, size >= smallestUuidBox}, [&] {
        *list = newHandle<UuidBoxList>(play, listOtherUuidBoxes(fileOf(play), {offset, size}));
    });
}

// The two kinds of list have different element types behind the same void pointer, so a handle
// must go back to the release function of its own kind.
qz9_retcode qz9_play_release_uuid_list(qz9_play_t play, void* list) {
    return releaseHandle<UuidBoxList>(play, list);
}

qz9_retcode qz9_play_get_uuid_list_entry_num(qz9_play_t play, void* list, std::uint32_t* count) {
    return call({play, list, count}, [&] { *count = countOf(as<UuidBoxList>(list)); });
}

qz9_retcode qz9_play_get_uuid_list_entry_info(qz9_play_t play, void* list, std::uint32_t n,
                                              qz9_play_uuid_entry_info* info) {
    return call({play, list, n, info}, [&] { *info = nth(as<UuidBoxList>(list), n); });
}

// User types are compared by value, so the caller's qz9_uuid is needed only during the call.
qz9_retcode qz9_play_find_uuid_list_entry(qz9_play_t play, void* list, std::uint32_t start, const qz9_uuid* userType,
                                          std::uint32_t* index, qz9_play_uuid_entry_info* info) {
    return call({play, list, start, userType, index, info}, [&] {
        *index =
            findFrom(as<UuidBoxList>(list), start, [userType](const auto& box) { return box.userType == *userType; });
        *info = nth(as<UuidBoxList>(list), *index);
    });
}

} // namespace vexa
