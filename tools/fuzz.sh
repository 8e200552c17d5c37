#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, seeds each target's corpus from the shipped
# data, and runs every target (or the ones named) for SECONDS (default 60), as many at once
# as there are cores.
# Fails when any target finds a crash, a leak, a hang (25 s on one input), memory beyond
# 2 GiB (or 512 MiB in one allocation) or a sanitizer report; the input that did it is
# kept in build-fuzz/findings/NAME/.
# Corpora grow in build-fuzz/corpus/NAME/ from run to run.
#
#   bash tools/fuzz.sh [SECONDS [TARGET...]]     TARGET: container ini lrc jpeg movie music
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${LUMORA_FUZZ_BUILD_DIR:-$top/build-fuzz}
targets=(container ini lrc jpeg movie music)
if [ $# -gt 1 ]; then targets=("${@:2}"); fi

bash "$top/tools/setup.sh"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DLUMORA_FUZZ=ON \
  -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target lumora_fuzz lumora_data lumora-container

# Seeds: library files as stored, their parameter files and movies unwrapped, the lyric
# files, the sample photos, and the head of the sample song.
bin=$build/bin
seed() { mkdir -p "$build/corpus/$1"; cp "$2" "$build/corpus/$1/$3"; }
n=0
while IFS= read -r -d '' file; do
  n=$((n + 1))
  layers=$("$bin/lumora-container" count "$file")
  if [ "$(stat -c %s "$file")" -le 65536 ]; then seed container "$file" "stored-$n"; fi
  [ "$layers" -gt 0 ] || continue
  "$bin/lumora-container" strip "$layers" "$file" "$build/unwrapped"
  if head -c 1 "$build/unwrapped" | grep -q '{'; then
    seed movie "$build/unwrapped" "movie-$n"
  else
    seed ini "$build/unwrapped" "ini-$n"
  fi
done < <(find "$bin/lumdata" -type f -print0)
rm -f "$build/unwrapped"
for f in "$bin"/yinyuegeciwenjian/*.lrc; do seed lrc "$f" "$(basename "$f")"; done
for f in "$bin"/samples/photos/*.jpg; do seed jpeg "$f" "$(basename "$f")"; done
for f in "$bin"/yinyuegeciwenjian/*.mp3; do
  mkdir -p "$build/corpus/music"
  head -c 16384 "$f" >"$build/corpus/music/head-$(basename "$f")"
done
for name in "${targets[@]}"; do
  if compgen -G "$top/tests/fuzz/inputs/$name/*" >/dev/null; then
    cp "$top/tests/fuzz/inputs/$name/"* "$build/corpus/$name/"
  fi
done

# Each target once, the largest input each reads kept to what its files come to.
declare -A max_len=([container]=65536 [ini]=16384 [lrc]=65536 [jpeg]=32768 [movie]=262144 [music]=65536)
run() {
  local name=$1 len=$2
  mkdir -p "$build/findings/$name"
  "$bin/lumora-fuzz-$name" "$build/corpus/$name" -max_total_time="$seconds" -max_len="$len" \
    -timeout=25 -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name/" >"$build/fuzz-$name.log" 2>&1 ||
    echo "$name" >>"$build/fuzz-failed"
}
export -f run
export build bin seconds
rm -f "$build/fuzz-failed"
for name in "${targets[@]}"; do echo "$name ${max_len[$name]}"; done |
  xargs -P "$(nproc)" -n 2 bash -c 'run "$0" "$1"'
failed=0
printf '%-10s %14s  %s\n' target executions result
for name in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$name.log" | grep -o '[0-9]*$' || echo '?')
  result=ok
  if [ -f "$build/fuzz-failed" ] && grep -qx "$name" "$build/fuzz-failed"; then
    result="FAILED: see $build/fuzz-$name.log and $build/findings/$name/"
    failed=1
  fi
  printf '%-10s %14s  %s\n' "$name" "$runs" "$result"
done
rm -f "$build/fuzz-failed"
exit $failed
