#!/usr/bin/env bash
# Small MP4 and QuickTime files, what ffprobe reports of their streams, and their parameter sets as a byte stream.

# clip NAME SIZE RATE SAMPLING_RATE OPTIONS...
clip() {
    ffmpeg -v error -y -f lavfi -i "testsrc=size=$2:rate=$3" -f lavfi -i "sine=sample_rate=$4" -t 0.6 "${@:5}" "$1"
    ffprobe -v error -count_packets -show_streams -of flat "$1" | sed 's/^streams\.stream\.//; s/"//g' > "$1.txt"
}

# parameter_sets NAME FORMAT NAL_UNIT_TYPES
parameter_sets() {
    ffmpeg -v error -y -i "$1" -an -c copy -frames:v 1 -bsf:v "$2_mp4toannexb,filter_units=pass_types=$3" -f "$2" "$1.sets"
}

x265=(-c:v libx265 -x265-params log-level=none:info=0:pools=none -tag:v hvc1)
clip reader_avc_aac.mp4 72x40 25 44100 -c:v libx264 -pix_fmt yuv420p -c:a aac -ac 2
clip reader_avc_pcm.mov 64x48 30000/1001 48000 -c:v libx264 -pix_fmt yuv422p10le -c:a pcm_s24be -ac 2
clip reader_avc_silent.mp4 64x48 50 48000 -c:v libx264 -pix_fmt yuv420p -profile:v main -an
clip reader_avc_fragments.mp4 64x48 25 48000 -c:v libx264 -pix_fmt yuv420p -g 6 -bf 2 -an -movflags frag_keyframe+skip_trailer
clip reader_hevc_aac.mp4 72x72 25 48000 "${x265[@]}" -pix_fmt yuv420p10le -c:a aac -ac 2
clip reader_hevc_pcm.mov 64x64 24 48000 "${x265[@]}" -pix_fmt yuv420p -c:a pcm_s16be
clip reader_hevc_silent.mp4 64x64 25 48000 "${x265[@]}" -pix_fmt yuv420p -an
clip reader_prores_aac.mov 64x48 25 32000 -c:v prores_ks -profile:v 0 -c:a aac
clip reader_prores_pcm.mov 72x40 24000/1001 48000 -c:v prores_ks -profile:v 3 -c:a pcm_s16be -ac 4
clip reader_prores_silent.mov 64x48 25 48000 -c:v prores_ks -profile:v 4 -pix_fmt yuv444p10le -an

for file in reader_avc_*.{mp4,mov}; do parameter_sets "$file" h264 7-8; done
for file in reader_hevc_*.{mp4,mov}; do parameter_sets "$file" hevc 32-34; done
