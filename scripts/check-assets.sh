#!/bin/sh
# Makes the models, the sounds and the icons again in a temporary folder and compares them byte
# for byte with the committed ones in assets/: every run of the scripts makes the same files,
# so a difference is a change to a script (or to a tool's version) and shows only what changed.
# Needs what the scripts need: blender and python3-numpy, sox with libsox-fmt-base and
# espeak-ng, rsvg-convert (librsvg2-bin). Ends with 1 when any asset differs.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/make-models.sh -o "$work/models" >"$work/models.log" 2>&1 || { cat "$work/models.log" >&2; exit 2; }
scripts/make-sounds.sh -o "$work/Sounds" >"$work/sounds.log" 2>&1 || { cat "$work/sounds.log" >&2; exit 2; }
scripts/make-icons.sh "$work/icons"
changed=0
for made in "$work"/models/*.glb "$work"/Sounds/*.ogg "$work"/icons/*.png; do
    name=${made#"$work"/}
    if cmp -s "$made" "assets/$name"; then
        echo "identical  assets/$name"
    else
        echo "CHANGED    assets/$name"
        changed=1
    fi
done
# A committed asset that no script makes any more.
for kept in assets/models/*.glb assets/Sounds/*.ogg assets/icons/*.png; do
    [ -e "$work/${kept#assets/}" ] || { echo "NOT MADE   $kept"; changed=1; }
done
exit $changed
