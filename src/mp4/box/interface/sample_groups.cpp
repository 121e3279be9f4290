#include "mp4/box/interface/sample_groups.h"

#include "mp4/box/interface/call.h"

namespace vexa {

using namespace box;

namespace {

FragmentSideBoxes& sideOf(qz9_play_t play, std::uint32_t track) {
    return playOf(play).active(track).currentFragment().side();
}

qz9_retcode tableEntry(qz9_play_t play, std::uint32_t track, std::uint32_t handlerType, std::uint32_t n,
                       std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return call({play, track, n, entry, info}, [&] {
        *info = nth(activeWithHandler(play, track, handlerType).tables().groupDescriptions, n).entry(entry);
    });
}

qz9_retcode fragmentEntry(qz9_play_t play, std::uint32_t track, std::uint32_t handlerType, std::uint32_t n,
                          std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return call({play, track, n, entry, info}, [&] {
        *info =
            nth(activeWithHandler(play, track, handlerType).currentFragment().side().groupDescriptions, n).entry(entry);
    });
}

} // namespace

qz9_retcode qz9_play_get_sbgp_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count) {
    return call({play, track, count}, [&] { *count = countOf(playOf(play).active(track).tables().groups); });
}

qz9_retcode qz9_play_get_sbgp_info(qz9_play_t play, std::uint32_t track, std::uint32_t n, qz9_play_sbgp_info* info) {
    return call({play, track, n, info}, [&] { *info = playOf(play).active(track).currentGroup(n); });
}

qz9_retcode qz9_play_get_sgpd_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count) {
    return call({play, track, count}, [&] { *count = countOf(playOf(play).active(track).tables().groupDescriptions); });
}

qz9_retcode qz9_play_get_sgpd_info(qz9_play_t play, std::uint32_t track, std::uint32_t n, qz9_play_sgpd_info* info) {
    return call({play, track, n, info},
                [&] { *info = nth(playOf(play).active(track).tables().groupDescriptions, n).info(); });
}

qz9_retcode qz9_play_get_soun_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                              std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return tableEntry(play, track, fourcc("soun"), n, entry, info);
}

qz9_retcode qz9_play_get_subt_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                              std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return tableEntry(play, track, fourcc("subt"), n, entry, info);
}

qz9_retcode qz9_play_get_vide_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                              std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return tableEntry(play, track, fourcc("vide"), n, entry, info);
}

qz9_retcode qz9_play_get_traf_sbgp_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count) {
    return call({play, track, count}, [&] { *count = countOf(sideOf(play, track).groups); });
}

qz9_retcode qz9_play_get_traf_sbgp_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                        qz9_play_sbgp_info* info) {
    return call({play, track, n, info}, [&] {
        TrackFragment& fragment = playOf(play).active(track).currentFragment();
        *info = nth(fragment.side().groups, n).describe(fragment.sampleNumber());
    });
}

qz9_retcode qz9_play_get_traf_sgpd_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count) {
    return call({play, track, count}, [&] { *count = countOf(sideOf(play, track).groupDescriptions); });
}

qz9_retcode qz9_play_get_traf_sgpd_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                        qz9_play_sgpd_info* info) {
    return call({play, track, n, info}, [&] { *info = nth(sideOf(play, track).groupDescriptions, n).info(); });
}

qz9_retcode qz9_play_get_traf_soun_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                                   std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return fragmentEntry(play, track, fourcc("soun"), n, entry, info);
}

qz9_retcode qz9_play_get_traf_subt_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                                   std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return fragmentEntry(play, track, fourcc("subt"), n, entry, info);
}

qz9_retcode qz9_play_get_traf_vide_sgpd_entry_info(qz9_play_t play, std::uint32_t track, std::uint32_t n,
                                                   std::uint32_t entry, qz9_play_sgpd_entry_info* info) {
    return fragmentEntry(play, track, fourcc("vide"), n, entry, info);
}

} // namespace vexa
