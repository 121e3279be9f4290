# MPEG-2 pictures with AES3 sound in OP1a, and broadcast-wave sound in OP-Atom, with what ffprobe says of the streams.
ffmpeg -v error -y -f lavfi -i testsrc=size=720x576:rate=25:duration=0.48 -f lavfi -i sine=sample_rate=48000:duration=0.48 \
    -c:v mpeg2video -pix_fmt yuv422p -g 6 -bf 2 -b:v 3M -maxrate 3M -bufsize 2M -aspect 16:9 \
    -c:a pcm_s24le -ac 2 descriptors_op1a.mxf
ffmpeg -v error -y -f lavfi -i sine=sample_rate=48000:duration=0.2 -c:a pcm_s16le -f mxf_opatom descriptors_atom.mxf

probe() { ffprobe -v error -select_streams "$1" -show_streams -of default=noprint_wrappers=1 "$2"; }
probe v descriptors_op1a.mxf >descriptors_op1a.video
probe a descriptors_op1a.mxf >descriptors_op1a.audio
probe a descriptors_atom.mxf >descriptors_atom.audio
