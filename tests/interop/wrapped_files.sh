#!/usr/bin/env bash
# ffmpeg plays the driver's files: the frames and samples of the sources, the rate, duration and start timecode that
# the master metadata gave, and the right frame after a seek. HEVC is absent because ffmpeg 5 does not know it in MXF.

frames() { ffmpeg -nostdin -v error "$@" -map 0:v -fps_mode passthrough -f framecrc - | awk '!/^#/ { print $NF }'; }
expect() { [ "$2" = "$3" ] || { echo "$name: $1 is '$2', not '$3'"; exit 1; }; }

check() {
    local name=$1 file=wrapped_$1.mxf source
    source=$(frames "${@:2}")
    expect "the number of source frames" "$(wc -l <<< "$source")" 25
    expect "the pictures" "$(frames -i "$file")" "$source"
    expect "the picture at 0.6 s" "$(frames -ss 0.6 -i "$file" -frames:v 1)" "$(sed -n 16p <<< "$source")"
    expect "the description" "$(ffprobe -v error -select_streams v -of default=nw=1:nk=1 \
        -show_entries stream=r_frame_rate:format=duration:format_tags=timecode "$file" | xargs)" "25/1 1.000000 10:00:00:05"
    ffmpeg -nostdin -v error -i "$file" -map 0:a:0 -af 'pan=mono|c0=c0' -f s24le - | cmp - source_tone.pcm
}

check d10 -f mpegvideo -i source_d10.es
check dv -f dv -i source_dv.es
check mpeg2 -f mpegvideo -i source_mpeg2.es
check avc -f h264 -i source_avc.es
check avc_intra -f h264 -i source_avc_intra.es
check vc3 -f dnxhd -i source_vc3.es
check prores -i source_prores.mov
check uncompressed -f rawvideo -pixel_format uyvy422 -video_size 720x608 -i source_uncompressed.es
