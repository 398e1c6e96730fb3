#!/bin/sh
# Installs the build into a fresh prefix and checks what the desktop sees of it: the desktop
# entry with desktop-file-validate, the software centres' metadata with appstreamcli, and an
# icon at every size the entry's icon name asks for. A tool that is missing is said and its
# check left out (scripts/install-deps.sh installs both).
set -eu
build=$1
id=org.yellowiron.YellowIron
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
share="$work/prefix/share"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/$id.desktop"
    echo "desktop entry: valid"
else
    echo "desktop entry: not checked, desktop-file-validate is not installed (apt-get install desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml"
    echo "metainfo: valid"
else
    echo "metainfo: not checked, appstreamcli is not installed (apt-get install appstream)"
fi
test -f "$share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 24 32 48 64 128 256 512; do
    test -f "$share/icons/hicolor/${size}x$size/apps/$id.png" || { echo "no $size px icon"; exit 1; }
done
echo "icons: every size"
