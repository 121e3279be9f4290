#!/usr/bin/env bash
# A long-GOP OP1a file, long enough for several body partitions, and ffprobe's list of its packets.

ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=25:duration=12 -f lavfi -i sine=sample_rate=48000:duration=12 \
    -c:v mpeg2video -pix_fmt yuv420p -g 12 -c:a pcm_s16le mxf_structure.mxf
ffprobe -v error -show_entries packet=stream_index,size,pos,flags -of csv=p=0 mxf_structure.mxf |
    tr , ' ' | awk 'NF { print $1, $2, $3, $4 }' > mxf_structure.packets
