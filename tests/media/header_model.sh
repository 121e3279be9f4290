#!/usr/bin/env bash
# An OP1a file with drop-frame timecode and a package name, and what ffprobe reports of its header.

ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=30000/1001 -f lavfi -i sine=sample_rate=48000 -t 0.5 \
    -c:v mpeg2video -pix_fmt yuv420p -c:a pcm_s16le -timecode '10:20:30;04' -metadata material_package_name=Rushes \
    header_model.mxf
ffprobe -v error -show_entries format=nb_streams:format_tags:stream=time_base,duration_ts:stream_tags -of flat \
    header_model.mxf | tr -d '"' > header_model.txt
