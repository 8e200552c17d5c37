#!/usr/bin/env bash
# Builds the Debian package of Lumora into the build folder: build/lumora_<version>_amd64.deb
# (CPack's DEB generator; the package's dependencies are found from the libraries the
# programs link, by dpkg-shlibdeps). It installs lumora and lumora-script in /usr/bin, the
# data in /usr/share/lumora, the desktop entry, the icon and the AppStream metadata.
# Extra arguments go to CMake's configure step. Install the package with
#   apt install ./build/lumora_*.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMORA_BUILD_DIR:-$top/build}
bash "$top/tools/build.sh" "$@"
rm -f "$build"/lumora_*_amd64.deb
(cd "$build" && cpack -G DEB)
ls "$build"/lumora_*_amd64.deb
