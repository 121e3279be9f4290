#include "mp4/box/interface/samples.h"

#include "mp4/box/descriptions/descriptors.h"
#include "mp4/box/interface/call.h"

namespace vexa {

using namespace box;

namespace {

SampleTime nearestSync(ActiveTrack& track, std::uint32_t sample, bool forward) {
    const std::uint32_t count = track.tables().sampleCount();
    require(forward || sample > 1, invalidArgument);
    require(sample <= count, notFound);
    TableReader& reader = track.tableReader();
    return present(forward ? reader.syncAtOrAfter(std::uint64_t{sample} + 1) : reader.syncAtOrBefore(sample - 1));
}

SubsampleTable& subsamplesOf(qz9_play_t play, std::uint32_t track) {
    return present(playOf(play).active(track).currentFragment().side().subsamples);
}

const List<ObjectDescriptorSample::Object>& objectsOf(void* odsm) {
    return as<ObjectDescriptorSample>(odsm).objects;
}

const List<ObjectDescriptorSample::Ipmp>& ipmpsOf(void* odsm) {
    return as<ObjectDescriptorSample>(odsm).ipmps;
}

} // namespace

qz9_retcode qz9_play_get_sample_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count) {
    return call({play, track, count}, [&] { *count = playOf(play).active(track).tables().sampleCount(); });
}

qz9_retcode qz9_play_get_common_sample_size(qz9_play_t play, std::uint32_t track, std::uint32_t* size) {
    return call({play, track, size},
                [&] { *size = present(playOf(play).active(track).tables().sizes, malformed).commonSize; });
}

qz9_retcode qz9_play_get_sample_info_by_sampleno(qz9_play_t play, std::uint32_t track, std::uint32_t sample,
                                                 std::uint32_t withRestOfChunk, qz9_play_sample_info* info) {
    return call({play, track, sample, info},
                [&] { *info = playOf(play).active(track).describe(sample, withRestOfChunk != 0); });
}

qz9_retcode qz9_play_get_sample_info_by_mediatime(qz9_play_t play, std::uint32_t track, std::uint64_t time,
                                                  std::uint32_t mode, std::uint32_t withRestOfChunk,
                                                  std::uint64_t* sampleTime, qz9_play_sample_info* info) {
    return call({play, track, sampleTime, info}, [&] {
        const TimedSample found = playOf(play).active(track).describeAt(instantOf(time, mode), withRestOfChunk != 0);
        *sampleTime = found.time;
        *info = found.info;
    });
}

qz9_retcode qz9_play_get_sampleno_by_mediatime(qz9_play_t play, std::uint32_t track, std::uint64_t time,
                                               std::uint32_t mode, std::uint32_t* sync, std::uint32_t* sample,
                                               std::uint64_t* sampleTime) {
    return call({play, track, sync, sample, sampleTime}, [&] {
        TableReader& reader = playOf(play).active(track).tableReader();
        const SampleTime found = reader.sampleAt(instantOf(time, mode));
        *sync = reader.isSync(found.sample);
        *sample = found.sample;
        *sampleTime = found.time;
    });
}

qz9_retcode qz9_play_get_mediatime_by_sampleno(qz9_play_t play, std::uint32_t track, std::uint32_t sample,
                                               std::uint64_t* sampleTime, std::uint32_t* duration) {
    return call({play, track, sample, sampleTime, duration}, [&] {
        const SampleTime found = playOf(play).active(track).tableReader().timeOf(sample);
        *sampleTime = found.time;
        *duration = found.duration;
    });
}

qz9_retcode qz9_play_get_sync_sampleno(qz9_play_t play, std::uint32_t track, std::uint32_t sample,
                                       std::uint32_t direction, std::uint32_t* syncSample, std::uint64_t* syncTime) {
    return call({play, track, sample, syncSample, syncTime}, [&] {
        const SampleTime found = nearestSync(playOf(play).active(track), sample, direction != 0);
        *syncSample = found.sample;
        *syncTime = found.time;
    });
}

qz9_retcode qz9_play_get_sync_sample_mediatime(qz9_play_t play, std::uint32_t track, std::uint64_t time,
                                               std::uint32_t mode, std::uint32_t direction, std::uint64_t* syncTime) {
    return call({play, track, syncTime}, [&] {
        const Direction way = direction != 0 ? Direction::forward : Direction::backward;
        *syncTime = playOf(play).active(track).syncTime(instantOf(time, mode), way);
    });
}

qz9_retcode qz9_play_get_traf_subsample_entry_num(qz9_play_t play, std::uint32_t track, std::uint32_t* count) {
    return call({play, track, count}, [&] { *count = subsamplesOf(play, track).entryCount(); });
}

qz9_retcode qz9_play_get_traf_subsample_count(qz9_play_t play, std::uint32_t track, std::uint32_t entry,
                                              qz9_play_subs_entry_info* info) {
    return call({play, track, entry, info}, [&] { *info = subsamplesOf(play, track).entry(entry); });
}

qz9_retcode qz9_play_get_traf_subsample_info(qz9_play_t play, std::uint32_t track, std::uint32_t entry,
                                             std::uint32_t subsample, qz9_play_subsample_info* info) {
    return call({play, track, entry, subsample, info},
                [&] { *info = subsamplesOf(play, track).subsample(entry, subsample); });
}

qz9_retcode qz9_play_get_odsm_sample(qz9_play_t play, std::uint32_t track, std::uint32_t sample, void** odsm) {
    return call({play, track, sample, odsm}, [&] {
        const qz9_play_sample_info info = playOf(play).active(track).describe(sample, false);
        *odsm = newHandle<ObjectDescriptorSample>(play, fileOf(play), Span{info.offset, info.size});
    });
}

qz9_retcode qz9_play_release_odsm_sample(qz9_play_t play, void* odsm) {
    return releaseHandle<ObjectDescriptorSample>(play, odsm);
}

qz9_retcode qz9_play_get_odsm_od_num(qz9_play_t play, void* odsm, std::uint32_t* count) {
    return call({play, odsm, count}, [&] { *count = countOf(objectsOf(odsm)); });
}

qz9_retcode qz9_play_get_odsm_od_info(qz9_play_t play, void* odsm, std::uint32_t n, qz9_play_od_info* info) {
    return call({play, odsm, n, info}, [&] {
        const auto& object = nth(objectsOf(odsm), n);
        *info = {object.id, present(object.firstStream), countOf(object.ipmpPointers)};
    });
}

qz9_retcode qz9_play_get_odsm_od_ipmp_ptr(qz9_play_t play, void* odsm, std::uint32_t n, std::uint32_t pointer,
                                          std::uint8_t* descriptorId) {
    return call({play, odsm, n, pointer, descriptorId},
                [&] { *descriptorId = nth(nth(objectsOf(odsm), n).ipmpPointers, pointer); });
}

qz9_retcode qz9_play_get_odsm_od_ipmp_info(qz9_play_t play, void* odsm, std::uint32_t n, std::uint32_t pointer,
                                           qz9_play_ipmp_info* info, std::uint32_t* index) {
    return call({play, odsm, n, pointer, info, index}, [&] {
        const std::uint8_t id = nth(nth(objectsOf(odsm), n).ipmpPointers, pointer);
        *index = findFrom(ipmpsOf(odsm), 1, [id](const auto& ipmp) { return ipmp.info.descriptorId == id; });
        *info = nth(ipmpsOf(odsm), *index).info;
    });
}

qz9_retcode qz9_play_get_odsm_ipmp_num(qz9_play_t play, void* odsm, std::uint32_t* count) {
    return call({play, odsm, count}, [&] { *count = countOf(ipmpsOf(odsm)); });
}

qz9_retcode qz9_play_get_odsm_ipmp_info(qz9_play_t play, void* odsm, std::uint32_t n, qz9_play_ipmp_info* info) {
    return call({play, odsm, n, info}, [&] { *info = nth(ipmpsOf(odsm), n).info; });
}

qz9_retcode qz9_play_get_odsm_ipmp_body(qz9_play_t play, void* odsm, std::uint32_t n, std::uint32_t size,
                                        void* buffer) {
    return call({play, odsm, n, buffer}, [&] { copyBody(play, nth(ipmpsOf(odsm), n).data, size, buffer); });
}

} // namespace vexa
