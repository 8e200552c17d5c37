#!/usr/bin/env bash
# Soak: the memory of a making must not grow with the album's length. Makes a 10-minute and
# a 1-minute VCD album at 320 x 176 from the same five sample photos in the same five
# single landscape templates of the shipped library (250 + 225 + 275 + 300 + 300 frames:
# the short album holds them once, the long one eleven times over, each plus the 150
# frames of the closing movie), with the sample song and its lyric file. Each album is made
# by lumora-script over its own copy of the shipped data, under /usr/bin/time -v; the script
# prints both peak memories (max RSS) and their ratio.
#
#   bash bench/soak.sh            (LUMORA_BUILD_DIR picks another build folder)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMORA_BUILD_DIR:-$top/build}
bin="$build/bin"
[ -x "$bin/lumora-script" ] || bash "$top/tools/build.sh"
if [ ! -x /usr/bin/time ]; then
  echo "bench/soak.sh needs /usr/bin/time (Debian package time; bash tools/setup.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
photos=(01-晨曦湖面 02-雪山松林 03-花田 05-海边 14-草原)
# Rows of Form8's library list: 晨光序曲, 远山来信, 海风拂面, 流光岁月, 花间絮语.
templates=(10 11 12 13 18)

# The script of an album whose five templates are used `repeats` times, photo k in the
# k-th template of each round.
write_script() {
  local name=$1 repeats=$2 data=$3
  printf 'files'
  for photo in "${photos[@]}"; do printf ' "%s"' "$bin/samples/photos/$photo.jpg"; done
  printf '\nin Form3\n  run Button2Click\nend\nrun Form2.Button6Click\n'
  printf 'files "%s"\nin Form4\n  run Button2Click\nend\nrun Form2.Button4Click\n' "$data/yinyuegeciwenjian/春日.mp3"
  printf 'files "%s"\nin Form5\n  run Button2Click\nend\nrun Form2.Button7Click\n' "$data/yinyuegeciwenjian/春日.lrc"
  # The templates matching gave the photos are deleted; the album is built by hand.
  printf 'answer yes\nin Form8\n  run Button5Click\n'
  local used=0
  for ((round = 0; round < repeats; round++)); do
    for k in "${!templates[@]}"; do
      used=$((used + 1))
      printf '  select ListView_moban %d\n  run Button1Click\n' "${templates[$k]}"
      printf '  select ListView_moban_shiyong %d\n  drop %d 1\n' "$used" $((k + 1))
    done
  done
  printf 'end\nrun Form2.Button11Click\n'
  # FormShow puts the name set into the window's name box.
  printf 'folder "%s"\nin Form24\n  pick ComboBox_xuanze_shuchu_chicun "320 × 176"\n' "$work/out"
  printf '  set Edit_xiangce_mingcheng %s\n  run FormShow\n' "$name"
  printf '  print field Edit_chicun_width\n  print field Edit_chicun_height\n  run Button2Click\nend\n'
  printf 'run Form2.Button12Click\nprint field Form25.Edit_zhizuo_zongzhen_sum\nprint messages\n'
}

# Makes album `name` with `repeats` rounds; leaves "<frames> <max RSS in kB> <seconds>" in
# $work/<name>.result.
make_album() {
  local name=$1 repeats=$2
  local data="$work/$name-data"
  mkdir -p "$data" "$work/out"
  cp -r "$bin/lumdata" "$bin/yinyuegeciwenjian" "$data/"
  write_script "$name" "$repeats" "$data" > "$work/$name.script"
  local start end
  start=$(date +%s.%N)
  if ! QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$work/$name.time" \
      "$bin/lumora-script" --data "$data" --time-limit 3600000 "$work/$name.script" \
      > "$work/$name.log" 2> "$work/$name.err"; then
    echo "the $name album was not made:" >&2
    cat "$work/$name.err" "$work/$name.log" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  if [ ! -s "$work/out/$name.mpg" ]; then
    echo "no file $name.mpg was made:" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
  local frames rss size
  size=$(awk -F'\t' '/Edit_chicun_width/ {w = $2} /Edit_chicun_height/ {h = $2} END {print w "x" h}' "$work/$name.log")
  if [ "$size" != 320x176 ]; then
    echo "the $name album was made at $size, not 320x176" >&2
    exit 1
  fi
  frames=$(awk -F'\t' '/Edit_zhizuo_zongzhen_sum/ {print $2}' "$work/$name.log")
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/$name.time")
  echo "$frames $rss $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }')" > "$work/$name.result"
  rm -rf "$data"
}

make_album soak-1min 1
make_album soak-10min 11

read -r long_frames long_rss long_seconds < "$work/soak-10min.result"
read -r short_frames short_rss short_seconds < "$work/soak-1min.result"
report() {
  awk -v f="$2" -v r="$3" -v s="$4" -v what="$1" \
    'BEGIN { printf "%s: %d frames (%.0f s of album) made in %.1f s, peak memory %.1f MB\n", what, f, f / 25, s, r / 1024 }'
}
report "10-minute album" "$long_frames" "$long_rss" "$long_seconds"
report "1-minute album " "$short_frames" "$short_rss" "$short_seconds"
awk -v l="$long_rss" -v s="$short_rss" \
  'BEGIN { printf "peak memory, 10-minute / 1-minute: %.2f\n", l / s }'
