#!/usr/bin/env bash
# Two OP1a files, one with an index entry for each edit unit and several body partitions, one with edit units of
# constant size, and the size and position of each picture as ffprobe finds them.

ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=25:duration=12 -f lavfi -i sine=sample_rate=48000:duration=12 \
    -c:v mpeg2video -pix_fmt yuv420p -g 12 -c:a pcm_s16le random_access_variable.mxf
ffmpeg -v error -y -f lavfi -i testsrc=size=720x576:rate=25:duration=0.2 \
    -c:v dvvideo -pix_fmt yuv420p random_access_constant.mxf
for name in random_access_variable random_access_constant; do
    ffprobe -v error -select_streams v -show_entries packet=size,pos -of csv=p=0 $name.mxf |
        tr , ' ' | awk 'NF { print $1, $2 }' > $name.pictures
done
