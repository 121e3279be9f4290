#!/usr/bin/env bash
# Writes small MP4 files into mp4/ below the current folder.
mkdir -p mp4

make() {
    ffmpeg -nostdin -v error -y -f lavfi -i color=size=64x64:rate=25:duration=0.4 \
        -f lavfi -i anullsrc=sample_rate=8000:channel_layout=mono:duration=0.1 -g 4 -fflags +bitexact "${@:2}" "mp4/$1"
}

avc=(-c:v libx264 -bsf:v filter_units=remove_types=6)
make plain.mp4 "${avc[@]}" -timecode 01:00:00:00
make indexed.mp4 "${avc[@]}" -movflags frag_keyframe+empty_moov
make unindexed.mp4 "${avc[@]}" -movflags frag_keyframe+skip_trailer
make encrypted.mp4 "${avc[@]}" -encryption_scheme cenc-aes-ctr -encryption_key "$(printf %032d 1)" -encryption_kid "$(printf %032d 2)"
make hevc.mp4 -c:v libx265 -tag:v hvc1 -x265-params log-level=error:info=0 -c:a ac3 -ar 32000 -b:a 32k
make prores.mov -c:v prores_ks -c:a pcm_s16be
