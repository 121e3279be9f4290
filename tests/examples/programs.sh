# Runs `wrap` and `inspect` from the folder $1: what the one writes conforms, and the other says what is wrong and where.
bin=$1

ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=1280x720:rate=25:duration=1 \
    -c:v mpeg2video -profile:v 0 -level:v 2 -pix_fmt yuv422p -g 12 -bf 2 -b:v 10M -maxrate 10M -bufsize 4M example.m2v
ffmpeg -nostdin -v error -y -f lavfi -i sine=sample_rate=48000:duration=1 -ac 2 -c:a pcm_s24le example.wav
"$bin/wrap" example.m2v example.wav example.mxf

"$bin/inspect" example.mxf 1 2> example.findings
diff /dev/null example.findings

# Takes the reference with a local tag out of every set, and expects the report to be printed to its end.
expect_missing() {
    local tag=$1 name=$2 status=0
    LC_ALL=C sed "s/$tag\x00\x10/\x7f\xff\x00\x10/g" example.mxf > example_damaged.mxf
    "$bin/inspect" example_damaged.mxf 1 > example.report 2> example.findings || status=$?
    test $status = 1
    grep -Eq "^error 4C50000B-95D8-11E1-BBB2-109ADD4AC68C at [0-9]+: missing $name$" example.findings
    grep -q '^index ' example.report
}

expect_missing '\x48\x03' Track.segment
expect_missing '\x3b\x03' Preface.contentStorage
