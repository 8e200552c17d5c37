#!/usr/bin/env bash
# Making against FFmpeg's own encoder on the very frames made. An album of 12 photos of 1.3
# to 4.9 megapixels (the sample photos enlarged to those sizes), a 60 s song (the sample song
# cut to 60 s) and its lyric file is made by one `lumora make` command, from start-up to the
# finished file, as DVD (MPEG-2, 9 Mbit/s) and as MP4 (x264 veryfast, CRF 18) at 1280 x 720,
# under /usr/bin/time (wall clock, peak memory). The made file's pictures are then decoded
# once into raw YUV in memory (/dev/shm), and the `ffmpeg` command encodes them with the
# same codec settings; its time counts from reading the raw frames to the written file.
# Printed per type: frames, making fps and peak MB, FFmpeg's fps and peak MB, and the ratio
# making fps / FFmpeg fps. Each is measured RUNS times (default 1); the median is printed.
# The templates are picked with LUMORA_RANDOM_SEED (28 unless set), so every run makes the
# same album (a program without the seed picks anew each run).
#
#   bash bench/making-vs-ffmpeg.sh [RUNS]      (LUMORA_BUILD_DIR picks another build folder)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMORA_BUILD_DIR:-$top/build}
bin="$build/bin"
runs=${1:-1}
[ -x "$bin/lumora" ] || bash "$top/tools/build.sh"
for tool in ffmpeg ffprobe /usr/bin/time; do
  if ! command -v "$tool" >/dev/null; then
    echo "bench/making-vs-ffmpeg.sh needs $tool (bash tools/setup.sh installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
raw=$(mktemp -p /dev/shm lumora-frames-XXXXXX.yuv)
trap 'rm -rf "$work" "$raw"' EXIT

# 12 photos from 1.3 to 4.9 megapixels, 3:2 like the samples.
mkdir "$work/photos"
mapfile -t samples < <(ls "$bin/samples/photos"/*.jpg | sort | head -12)
for i in "${!samples[@]}"; do
  megapixels=$(awk -v i="$i" 'BEGIN { print 1.3 + i * (4.9 - 1.3) / 11 }')
  width=$(awk -v m="$megapixels" 'BEGIN { w = int(sqrt(m * 1e6 * 3 / 2)); print w - w % 2 }')
  height=$((width * 2 / 3 / 2 * 2))
  ffmpeg -v error -i "${samples[$i]}" -vf "scale=$width:$height:flags=lanczos" -q:v 2 \
    "$work/photos/$(basename "${samples[$i]}")"
done
ffmpeg -v error -i "$bin/yinyuegeciwenjian/春日.mp3" -t 60 -c copy "$work/song.mp3"
cp "$bin/yinyuegeciwenjian/春日.lrc" "$work/song.lrc"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One type: TYPE EXT followed by FFmpeg's video options for the same settings.
measure() {
  local type=$1 ext=$2
  shift 2
  local out="$work/album$ext" making=() commands=() makingMb=() ffmpegSecs=() ffmpegMb=() frames=0
  for ((run = 0; run < runs; run++)); do
    rm -f "$out"
    local started finished
    started=$(date +%s.%N)
    LUMORA_RANDOM_SEED=${LUMORA_RANDOM_SEED:-28} /usr/bin/time -f "%e %M" -o "$work/time" "$bin/lumora" make "$work/photos" --music "$work/song.mp3" \
      --lyrics "$work/song.lrc" --type "$type" --size 1280x720 -o "$out" >"$work/make.log" 2>&1 &
    local pid=$!
    # The album takes its name once it is complete. The wait between looks is a read that
    # times out on a pipe nobody writes to: an external sleep would start a process 50 times
    # a second beside the making and slow it down.
    local never
    exec {never}<> <(:)
    while [ ! -e "$out" ] && kill -0 "$pid" 2>/dev/null; do read -rt 0.02 -u "$never" || true; done
    exec {never}<&-
    finished=$(date +%s.%N)
    wait "$pid" || { cat "$work/make.log" >&2; exit 1; }
    read -r secs kb <"$work/time"
    making+=("$(awk -v a="$started" -v b="$finished" 'BEGIN { print b - a }')")
    commands+=("$secs")
    makingMb+=("$((kb / 1024))")
    ffmpeg -v error -y -i "$out" -map 0:v:0 -f rawvideo -pix_fmt yuv420p "$raw"
    frames=$(($(stat -c %s "$raw") / (1280 * 720 * 3 / 2)))
    /usr/bin/time -f "%e %M" -o "$work/time" ffmpeg -v error -y -f rawvideo -pix_fmt yuv420p \
      -s 1280x720 -r 25 -i "$raw" "$@" "$work/ffmpeg$ext"
    read -r secs kb <"$work/time"
    ffmpegSecs+=("$secs")
    ffmpegMb+=("$((kb / 1024))")
  done
  local m c f mm fm
  m=$(printf '%s\n' "${making[@]}" | median)
  c=$(printf '%s\n' "${commands[@]}" | median)
  f=$(printf '%s\n' "${ffmpegSecs[@]}" | median)
  mm=$(printf '%s\n' "${makingMb[@]}" | median)
  fm=$(printf '%s\n' "${ffmpegMb[@]}" | median)
  awk -v t="$type" -v n="$frames" -v m="$m" -v c="$c" -v f="$f" -v mm="$mm" -v fm="$fm" 'BEGIN {
    printf "%-4s %5d frames  making %6.1f fps (%5.1f s to the file, command %5.1f s, peak %4d MB)  ffmpeg %6.1f fps (%5.1f s, peak %4d MB)  ratio %.2f\n",
      t, n, n / m, m, c, mm, n / f, f, fm, (n / m) / (n / f) }'
}

echo "runs per figure: $runs (median)"
measure DVD .mpg -c:v mpeg2video -b:v 9000k -maxrate 20000k -bufsize 1835008 -g 12 -bf 2 -f dvd
measure MP4 .mp4 -c:v libx264 -preset veryfast -crf 18 -profile:v high -g 50 -maxrate 20000k -bufsize 40000k
