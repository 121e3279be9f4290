#!/usr/bin/env bash
# What the driver wraps for ffmpeg to play: 25 pictures of each codec at 25 a second in source_NAME.es, their sizes in
# source_NAME.sizes, and a second of 24-bit tone at 48 kHz in source_tone.pcm.

encode() {
    local name=source_$1 size=$2
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=$size:rate=25" \
        -frames:v 25 -threads 1 "${@:3}" -map 0 -f tee "[f=rawvideo]$name.es|[f=framecrc]$name.packets"
    awk -F', *' '!/^#/ { print $5 }' "$name.packets" > "$name.sizes"
    rm "$name.packets"
}

# Without noise the encoder cannot fill its constant rate.
encode d10 720x608 -vf noise=alls=10:allf=t -c:v mpeg2video -pix_fmt yuv422p -g 1 -flags +ildct+low_delay -top 1 -intra_vlc 1 -dc 10 \
    -non_linear_quant 1 -qmax 28 -b:v 30M -minrate 30M -maxrate 30M -bufsize 1200000 -rc_init_occupancy 1200000
encode dv 720x576 -c:v dvvideo -pix_fmt yuv420p
encode mpeg2 128x128 -c:v mpeg2video -pix_fmt yuv422p -g 12 -bf 2 -sc_threshold 1000000000
encode avc 128x128 -c:v libx264 -x264-params keyint=12:scenecut=0:b-adapt=0:repeat-headers=1
encode avc_intra 1920x1080 -c:v libx264 -pix_fmt yuv422p10le -avcintra-class 100 -preset ultrafast -coder 0
encode vc3 1920x1080 -c:v dnxhd -pix_fmt yuv422p -b:v 36M
encode prores 128x128 -c:v prores_ks -pix_fmt yuv422p10le -profile:v 2
ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=128x128:rate=25 -frames:v 25 -c:v prores_ks -pix_fmt yuv422p10le -profile:v 2 \
    source_prores.mov # ProRes has no stream format of its own
encode uncompressed 720x608 -c:v rawvideo -pix_fmt uyvy422
encode hevc 128x128 -c:v libx265 -x265-params log-level=error:info=0:keyint=12:scenecut=0:repeat-headers=1:pools=none

ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=441:sample_rate=48000:duration=1 -f s24le source_tone.pcm
