# AVC with B-pictures and AAC in an MP4 file, the same packets in fragments of several kinds, and ffprobe's packet lists.
ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=25:duration=12 -f lavfi -i sine=sample_rate=16000:duration=12 \
    -c:v libx264 -pix_fmt yuv420p -g 12 -bf 2 -c:a aac -b:a 16k -use_editlist 0 -avoid_negative_ts disabled boxes_plain.mp4
for stream in 0 1; do
    ffprobe -v error -select_streams $stream -show_entries packet=pts,dts,size,pos,flags -of csv=p=0 boxes_plain.mp4 |
        tr , ' ' >"boxes_plain.$((stream + 1))"
done

fragment() {
    ffmpeg -v error -y -i boxes_plain.mp4 -c copy -use_editlist 0 -avoid_negative_ts disabled -movflags "frag_keyframe$2" "boxes_$1.mp4"
}
fragment indexed +empty_moov
fragment unindexed +empty_moov+skip_trailer
fragment moof_based +empty_moov+default_base_moof+skip_trailer
fragment chained +empty_moov+omit_tfhd_offset+skip_trailer
fragment after_tables +skip_trailer
