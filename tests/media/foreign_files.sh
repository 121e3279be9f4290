#!/usr/bin/env bash
# A file of each format that both ffmpeg and the kit know, and its picture bytes as ffmpeg's demuxer finds them.

make() {
    local name=foreign_$1 size=$2 frames=$3
    shift 3
    ffmpeg -v error -y -f lavfi -i "testsrc=size=$size:rate=25" -f lavfi -i sine=sample_rate=48000 \
        -t "$((frames * 40))ms" -c:a pcm_s16le "$@" "$name.mxf"
    ffmpeg -v error -y -i "$name.mxf" -map 0:v -c copy -f data "$name.pictures"
}

make mpeg2 64x48 30 -c:v mpeg2video -pix_fmt yuv420p -g 12 -bf 2
make avc 64x48 30 -c:v libx264 -pix_fmt yuv420p -g 12
make dv 720x576 3 -c:v dvvideo -pix_fmt yuv420p
make vc3 1920x1080 3 -c:v dnxhd -pix_fmt yuv422p -b:v 36M
make d10 720x608 3 -c:v mpeg2video -pix_fmt yuv422p -g 1 -flags +ildct+low_delay -top 1 -dc 10 -intra_vlc 1 \
    -non_linear_quant 1 -qmax 28 -b:v 30M -minrate 30M -maxrate 30M -bufsize 1200000 -rc_init_occupancy 1200000 -f mxf_d10
