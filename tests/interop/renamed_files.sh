#!/usr/bin/env bash
# After the kit has rewritten their header metadata, ffmpeg sees the new name and decodes the same frames and samples.

frames() { ffmpeg -v error -i "$1" -map 0 -f framemd5 -; }

for format in mpeg2 avc dv vc3 d10; do
    name=$(ffprobe -v error -show_entries format_tags=material_package_name -of csv=p=0 "renamed_$format.mxf")
    [ "$name" = Renamed ] || { echo "$format: the package is named '$name'"; exit 1; }
    frames "foreign_$format.mxf" >"foreign_$format.frames"
    frames "renamed_$format.mxf" | diff "foreign_$format.frames" -
done
