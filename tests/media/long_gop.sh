#!/usr/bin/env bash
# Long-GOP elementary streams. Each long_gop_NAME.es comes with
#   .sizes    the size of each picture, in stream order;
#   .shown    the byte position and the type of each picture, in the order in which ffprobe shows them;
#   .decoded  "start checksum" for each picture that comes out when decoding starts at I picture number `start`.

# The encoders put their parameter sets before every I picture, so decoding can start at any of them.
decode_from_each_i_picture() {
    local name=$1 format=$2 number=0 position=0 size inputs=() maps=() starts=()
    local shown=$'\n'$(< "$name.shown")$'\n'
    while read -r size; do
        if [[ $shown == *$'\n'"$position I"$'\n'* ]]; then
            inputs+=(-threads 1 -f "$format" -i "subfile,,start,$position,end,0,,:$name.es")
            maps+=(-map ${#starts[@]})
            starts+=($number)
        fi
        number=$((number + 1)) position=$((position + size))
    done < "$name.sizes"
    ffmpeg -nostdin -v fatal "${inputs[@]}" "${maps[@]}" -fps_mode passthrough -f framecrc - |
        awk -v starts="${starts[*]}" 'BEGIN { split(starts, start) } !/^#/ { print start[$1 + 1], $6 }'
}

make_stream() {
    local name=long_gop_$1 format=$2 pictures=$3 options=("${@:4}")
    # The fade makes the encoders use weighted prediction.
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=128x128:rate=25,fade=in:0:20:color=gray" \
        -frames:v "$pictures" -threads 1 "${options[@]}" -f "${format/mpegvideo/mpeg2video}" "$name.es"
    ffprobe -v error -f "$format" -show_entries packet=size:frame=pkt_pos,pict_type -of csv "$name.es" |
        awk -F, -v name="$name" '$1 == "packet" { print $2 > name ".sizes" }
                                 $1 == "frame" { print $2, $3 > name ".shown" }'
    decode_from_each_i_picture "$name" "$format" > "$name.decoded"
}

mpeg2() { make_stream "mpeg2_$1" mpegvideo 40 -c:v mpeg2video -bf 2 -sc_threshold 1000000000 "${@:2}"; }
avc() { make_stream "avc_$1" h264 "$2" -c:v libx264 -x264-params "scenecut=0:b-adapt=0:$3" "${@:4}"; }
hevc() {
    make_stream "hevc_$1" hevc "$2" -c:v libx265 -preset superfast \
        -x265-params "log-level=error:info=0:repeat-headers=1:scenecut=0:b-adapt=0:$3" "${@:4}"
}

mpeg2 open -g 12
mpeg2 closed -g 15 -flags +cgop

avc plain 30 keyint=12:bframes=2:b-pyramid=none:cabac=0:weightp=0
avc pyramid 130 keyint=120:bframes=3:b-pyramid=normal:aud=1
avc open 80 keyint=24:bframes=3:b-pyramid=strict:open-gop=1
avc slices 30 keyint=15:bframes=2:slices=4:interlaced=1
avc weighted 40 keyint=30:bframes=0:weightp=2:ref=4:cqm=jvt -pix_fmt yuv444p

hevc plain 30 keyint=12:bframes=2:b-pyramid=0:open-gop=0
hevc pyramid 130 keyint=120:bframes=7:rc-lookahead=10:open-gop=0:aud=1:temporal-layers=1
hevc open 80 keyint=24:bframes=3:open-gop=1:log2-max-poc-lsb=4
hevc slices 30 keyint=15:bframes=2:slices=2:ctu=16:wpp=1:pools=2:sao=1
hevc weighted 30 keyint=24:bframes=2:weightp=1:weightb=1:ref=3:hrd=1:vbv-maxrate=500:vbv-bufsize=500

# Lists that differ from the default ones and from each other, so that the parameter set has to spell them out.
for size in 4X4:16 8X8:64 16X16:64 32X32:64; do
    for list in {INTRA,INTER}${size%:*}_{LUMA,CHROMAU,CHROMAV}; do
        first=$((${first:-8} + 1))
        printf '%s =\n%s,\n%s_DC =\n16\n' "$list" "$(seq -s, $first $((first + ${size#*:} - 1)))" "$list"
    done
done > long_gop_scaling_lists.txt
hevc 422 30 keyint=12:bframes=3:scaling-list=long_gop_scaling_lists.txt -pix_fmt yuv422p10le
