#!/usr/bin/env bash
# Installs what is missing, builds, and makes the sample album with no screen needed: one
# `lumora make` command on the shipped sample photos, the sample song and its lyric file,
# as DVD at 1280 x 720 into out/. `bash tools/demo.sh VCD` (or SVCD, DVD, AVI, MP4, WMV,
# MOV) picks the type. lumora make prints its stages, its progress and, at the end, the
# file's path, length, streams and speed; three of the album's frames are saved as PNG
# files beside it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
type=${1:-DVD}
case "$type" in
  VCD|SVCD|DVD) ext=mpg ;;
  AVI) ext=avi ;;
  MP4) ext=mp4 ;;
  WMV) ext=wmv ;;
  MOV) ext=mov ;;
  *) echo "usage: bash tools/demo.sh [VCD|SVCD|DVD|AVI|MP4|WMV|MOV]" >&2; exit 2 ;;
esac
bash "$top/tools/build.sh"
build=${LUMORA_BUILD_DIR:-$top/build}
bin="$build/bin"
out="$top/out"
mkdir -p "$out"
file="$out/sample-$type.$ext"
rm -f "$file" "$file"-frame*.png

"$bin/lumora" make "$bin/samples/photos" \
  --music "$bin/yinyuegeciwenjian/春日.mp3" --lyrics "$bin/yinyuegeciwenjian/春日.lrc" \
  --type "$type" -o "$file"

frames=$("$bin/lumora-videoinfo" "$file" | awk '/^video:/ {for (i = 1; i <= NF; ++i) if ($i == "frames,") print $(i - 1)}')
"$bin/lumora-videoinfo" "$file" 400 $((frames / 2)) $((frames - 60)) | grep '^saved:'
