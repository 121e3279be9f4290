#include "mp4/box/interface/private_metadata.h"

#include "mp4/box/descriptions/metadata_stream.h"
#include "mp4/box/interface/call.h"

namespace vexa {

using namespace box;

namespace {

using enum qz9_sample_entry_kind;
using Streams = List<MetadataStream>;

Streams readStreams(qz9_play_t play) {
    Streams streams(playOf(play).memory());
    for (const PrivateItem& item : present(playOf(play).movie().userMetadata)) {
        if (item.type == fourcc("MTSM")) {
            streams.emplace_back(fileOf(play), item.payload);
        }
    }
    return streams;
}

const MetadataStream& itemOf(void* mtsm, std::uint32_t n) {
    return nth(as<Streams>(mtsm), n);
}

const DataReference& referenceOf(void* mtsm, std::uint32_t n, std::uint32_t entry) {
    return nth(present(itemOf(mtsm, n).dataReferences), entry);
}

const SampleEntry& entryOf(void* mtsm, std::uint32_t n, std::uint32_t entry) {
    return nth(present(itemOf(mtsm, n).sampleEntries), entry);
}

const ElementaryStream& streamOf(void* mtsm, std::uint32_t n, std::uint32_t entry) {
    return entryOf(mtsm, n, entry).ofKind(visual).stream();
}

const List<Protection>& protectionsOf(void* mtsm, std::uint32_t n, std::uint32_t entry) {
    return entryOf(mtsm, n, entry).ofKind(visual, meta).protections;
}

std::uint32_t typeOf(const SampleEntry& entry) {
    constexpr std::uint32_t visualType = 1;
    constexpr std::uint32_t metaType = 5;
    if (entry.info.kind == visual) {
        return visualType;
    }
    return entry.info.kind == meta ? metaType : 0;
}

} // namespace

qz9_retcode qz9_play_get_mtsm_info(qz9_play_t play, void** mtsm) {
    return call({play, mtsm}, [&] { *mtsm = newHandle<Streams>(play, readStreams(play)); });
}

qz9_retcode qz9_play_release_mtsm(qz9_play_t play, void* mtsm) {
    return releaseHandle<Streams>(play, mtsm);
}

qz9_retcode qz9_play_get_mtsm_entry_num(qz9_play_t play, void* mtsm, std::uint32_t* count) {
    return call({play, mtsm, count}, [&] { *count = countOf(as<Streams>(mtsm)); });
}

qz9_retcode qz9_play_get_mtsm_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, qz9_play_mtsm_entry_info* info) {
    return call({play, mtsm, n, info}, [&] { *info = present(itemOf(mtsm, n).header); });
}

qz9_retcode qz9_play_get_mtsm_dref_entry_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t* count) {
    return call({play, mtsm, n, count}, [&] { *count = countOf(present(itemOf(mtsm, n).dataReferences)); });
}

qz9_retcode qz9_play_get_mtsm_dref_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                              qz9_play_dref_entry_info* info) {
    return call({play, mtsm, n, entry, info}, [&] { *info = referenceOf(mtsm, n, entry).info(); });
}

qz9_retcode qz9_play_get_mtsm_dref_entry_location(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                  std::uint32_t size, void* buffer) {
    return call({play, mtsm, n, entry, buffer},
                [&] { copyBody(play, referenceOf(mtsm, n, entry).location(), size, buffer); });
}

qz9_retcode qz9_play_get_mtsm_dref_entry_name(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                              std::uint32_t size, void* buffer) {
    return call({play, mtsm, n, entry, buffer},
                [&] { copyBody(play, referenceOf(mtsm, n, entry).name(), size, buffer); });
}

qz9_retcode qz9_play_get_mtsm_table_entry_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t* count) {
    return call({play, mtsm, n, count}, [&] { *count = countOf(present(itemOf(mtsm, n).table)); });
}

qz9_retcode qz9_play_get_mtsm_table_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                               qz9_word_triple* info) {
    return call({play, mtsm, n, entry, info}, [&] { *info = nth(present(itemOf(mtsm, n).table), entry); });
}

qz9_retcode qz9_play_get_mtsm_table_entry_by_mtdt(qz9_play_t play, void* mtdt, std::uint32_t entry, std::uint32_t pair,
                                                  void* mtsm, std::uint32_t* n, qz9_word_triple* info) {
    return call({play, mtdt, entry, pair, mtsm, n, info}, [&] {
        qz9_play_mtdt_list_item named{};
        const qz9_retcode result = qz9_play_get_mtdt_entry_list_item(play, mtdt, entry, pair, &named);
        require(result == ok, result);
        const std::uint32_t found = findFrom(as<Streams>(mtsm), 1, [&](const MetadataStream& item) {
            return item.header && item.header->id == named.first;
        });
        *info = nth(present(itemOf(mtsm, found).table), named.second);
        *n = found;
    });
}

qz9_retcode qz9_play_get_mtsm_sample_entry_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t* count) {
    return call({play, mtsm, n, count}, [&] { *count = countOf(present(itemOf(mtsm, n).sampleEntries)); });
}

qz9_retcode qz9_play_get_mtsm_sample_entry_type(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                std::uint32_t* type) {
    return call({play, mtsm, n, entry, type}, [&] { *type = typeOf(entryOf(mtsm, n, entry)); });
}

qz9_retcode qz9_play_get_mtsm_visual_sample_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n,
                                                       std::uint32_t entry, qz9_play_visual_sample_entry_info* info) {
    return call({play, mtsm, n, entry, info},
                [&] { *info = entryOf(mtsm, n, entry).ofKind(visual).detailedInfo<VisualDetails>(); });
}

qz9_retcode qz9_play_get_mtsm_meta_sample_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                     qz9_play_sample_entry_info* info) {
    return call({play, mtsm, n, entry, info}, [&] { *info = entryOf(mtsm, n, entry).ofKind(meta).info; });
}

qz9_retcode qz9_play_get_mtsm_esds_size(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t* size) {
    return call({play, mtsm, n, entry, size}, [&] { *size = lengthOf(streamOf(mtsm, n, entry).body); });
}

qz9_retcode qz9_play_get_mtsm_esds_body(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t size, void* buffer) {
    return call({play, mtsm, n, entry, buffer}, [&] { copyBody(play, streamOf(mtsm, n, entry).body, size, buffer); });
}

qz9_retcode qz9_play_get_mtsm_decoder_config_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                  qz9_play_decoder_config_info* info) {
    return call({play, mtsm, n, entry, info}, [&] { *info = present(streamOf(mtsm, n, entry).decoderConfiguration); });
}

qz9_retcode qz9_play_get_mtsm_dsi_body(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                       std::uint32_t size, void* buffer) {
    return call({play, mtsm, n, entry, buffer},
                [&] { copyBody(play, streamOf(mtsm, n, entry).specificInformation, size, buffer); });
}

qz9_retcode qz9_play_get_mtsm_sinf_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                       std::uint32_t* count) {
    return call({play, mtsm, n, entry, count}, [&] { *count = countOf(protectionsOf(mtsm, n, entry)); });
}

qz9_retcode qz9_play_get_mtsm_sinf_size(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t sinf, std::uint32_t* size) {
    return call({play, mtsm, n, entry, sinf, size},
                [&] { *size = nth(protectionsOf(mtsm, n, entry), sinf).body.length(); });
}

qz9_retcode qz9_play_get_mtsm_sinf_body(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t sinf, std::uint32_t size, void* buffer) {
    return call({play, mtsm, n, entry, sinf, buffer},
                [&] { copyBody(play, nth(protectionsOf(mtsm, n, entry), sinf).body, size, buffer); });
}

qz9_retcode qz9_play_get_mtsm_sinf_frma_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                             std::uint32_t sinf, std::uint32_t* format) {
    return call({play, mtsm, n, entry, sinf, format},
                [&] { *format = present(nth(protectionsOf(mtsm, n, entry), sinf).originalFormat); });
}

} // namespace vexa
