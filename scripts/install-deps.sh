#!/bin/sh
# Installs the Debian packages the game and its tests build on.
# Does nothing when every package is already present; uses sudo when not root.
set -eu

PACKAGES="
cmake ninja-build g++ pkg-config lld
libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
libepoxy-dev libglm-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev
libcurl4-openssl-dev libtinygltf-dev libfontconfig-dev
libgtest-dev libgmock-dev googletest libbenchmark-dev
fonts-wqy-microhei xvfb xauth xdotool libgl1-mesa-dri
desktop-file-utils appstream
"
# The browser build and its tests (./run.sh --web, ./test.sh): Emscripten, the tools that
# unpack and build the libraries' source packages, the font cutter, Chromium and npm.
# YI_NO_WEB=1 leaves them out (./test.sh --no-web).
if [ "${YI_NO_WEB:-0}" != 1 ]; then
    PACKAGES="$PACKAGES emscripten node-acorn dpkg-dev make tcl fonttools chromium"
    # A machine whose Node.js came from elsewhere has its own npm, which Debian's would fight.
    command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
