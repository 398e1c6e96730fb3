#!/bin/sh
# Makes the game's sound clips in assets/Sounds/: click and tap sounds, the win and lose
# jingles, one music loop and four spoken lines, and the machines' sounds (engine loops,
# hydraulics, reverse beeper, thuds, pouring sand). Mono Ogg Vorbis at low rates keeps them small.
# Needs sox (with its Ogg Vorbis format) and espeak-ng: apt-get install sox libsox-fmt-base espeak-ng
# `make-sounds.sh machines` remakes only the machines' sounds (sox alone); `-o DIR` first writes
# them to DIR instead (scripts/check-assets.sh). Every run makes the same bytes: sox runs
# repeatable (-R), so its noise, its dither and the Ogg stream's serial number come from a fixed
# seed.
set -eu
cd "$(dirname "$0")/.."
out=assets/Sounds
if [ "${1:-}" = -o ]; then
    out=$2
    shift 2
fi
mkdir -p "$out"
only=${1:-all}
tools="sox espeak-ng"
[ "$only" = machines ] && tools=sox
for tool in $tools; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox() { command sox -R "$@"; }

RATE=22050

# The machines' sounds sit well under the clicks and jingles: loops are normalised to -14 dB and
# one-shots to -8 dB, so a running engine never covers a button or the win.
machines() {
    # Engine loops at three engine speeds; the game crossfades between them as the engine
    # speeds up, so the pitch follows. Each is a whole number of firing and rumble cycles long,
    # so it loops without a click.
    engine() {
        sox -n -r "$RATE" -c 1 "$work/engine.wav" synth 2 sawtooth "$2" brownnoise mix \
            tremolo "$3" 70 lowpass "$4" fade 0.005 2 0.005
        sox "$work/engine.wav" -r "$RATE" -c 1 -C -1 "$out/$1.ogg" norm -14
    }
    engine EngineIdle 40 10 600
    engine EngineMid 65 16 900
    engine EngineHigh 95 24 1300
    # Hydraulic whine: a pump's tone with its ripple, over a hiss.
    sox -n -r "$RATE" -c 1 "$work/whine.wav" synth 2 sine 560 sine mix 1120 pinknoise mix \
        tremolo 8 25 highpass 300 fade 0.005 2 0.005
    sox "$work/whine.wav" -r "$RATE" -c 1 -C -1 "$out/Hydraulic.ogg" norm -16
    # Reverse beeper: half a second on, half off.
    sox -n -r "$RATE" -c 1 "$work/beep.wav" synth 0.45 square 1050 fade 0.01 0.45 0.02 pad 0 0.55
    sox "$work/beep.wav" -r "$RATE" -c 1 -C -1 "$out/ReverseBeep.ogg" norm -15
    # Thud: a falling thump with a little crumble.
    sox -n -r "$RATE" -c 1 "$work/thud.wav" synth 0.4 sine 95:38 brownnoise mix fade 0 0.4 0.35 lowpass 450
    sox "$work/thud.wav" -r "$RATE" -c 1 -C -1 "$out/Thud.ogg" norm -8
    # Sand pouring: a rushing hiss that ripples as lumps slide.
    sox -n -r "$RATE" -c 1 "$work/sand.wav" synth 2 pinknoise tremolo 9 35 lowpass 2600 highpass 250 \
        fade 0.01 2 0.01
    sox "$work/sand.wav" -r "$RATE" -c 1 -C -1 "$out/SandPour.ogg" norm -14
}
if [ "$only" = machines ]; then
    machines
    du -ch "$out"/*.ogg | tail -n 1
    exit 0
fi
machines
# One plucked note: note name (C5, A3 ...), seconds, file.
note() {
    sox -n -r "$RATE" -c 1 "$3" synth "$2" pluck "$1" fade 0 "$2" 0.05
}
# Writes the wav files given after the output as one mono ogg at the lowest quality.
join() {
    dest=$1
    shift
    sox "$@" -r "$RATE" -c 1 -C -1 "$dest" norm -3
}

# Button: a short wooden click.
sox -n -r "$RATE" -c 1 "$work/click.wav" synth 0.07 sine 1400 fade 0 0.07 0.06 gain -4
join "$out/Button.ogg" "$work/click.wav"

# FDBtn: the bright pop of tapping a lucky bag.
sox -n -r "$RATE" -c 1 "$work/pop.wav" synth 0.18 sine 900:2200 fade 0 0.18 0.12
join "$out/FDBtn.ogg" "$work/pop.wav"

# Win: a rising major arpeggio.
note C5 0.15 "$work/w1.wav"
note E5 0.15 "$work/w2.wav"
note G5 0.15 "$work/w3.wav"
note C6 0.6 "$work/w4.wav"
join "$out/Win.ogg" "$work/w1.wav" "$work/w2.wav" "$work/w3.wav" "$work/w4.wav"

# Lost: a falling line that sags at the end.
note G4 0.25 "$work/l1.wav"
note F4 0.25 "$work/l2.wav"
note E4 0.25 "$work/l3.wav"
sox -n -r "$RATE" -c 1 "$work/l4.wav" synth 0.8 triangle 311:262 fade 0 0.8 0.3
join "$out/Lost.ogg" "$work/l1.wav" "$work/l2.wav" "$work/l3.wav" "$work/l4.wav"

# Music: an eight-bar loop of a plucked bass and a melody over it, at 120 beats a minute.
i=0
for n in C3 C3 G2 G2 A2 A2 F2 G2  C3 C3 G2 G2 A2 A2 F2 G2; do
    note "$n" 0.5 "$work/b$(printf %02d $i).wav"
    i=$((i + 1))
done
i=0
for n in E4 G4 C5 G4 D4 G4 B4 G4 C4 E4 A4 E4 F4 A4 B4 D5 \
         E4 G4 C5 E5 D5 B4 G4 B4 C5 A4 E4 A4 F4 G4 B4 C5; do
    note "$n" 0.25 "$work/m$(printf %02d $i).wav"
    i=$((i + 1))
done
sox "$work"/b??.wav "$work/bass.wav"
sox "$work"/m??.wav "$work/melody.wav" gain -6
sox -m "$work/bass.wav" "$work/melody.wav" "$work/loop.wav"
sox "$work/loop.wav" -r 16000 -c 1 -C -1 "$out/Music.ogg" norm -6 repeat 1

# Footsteps: two soft thuds on gravel a step apart, looped while the worker walks.
sox -n -r "$RATE" -c 1 "$work/step.wav" synth 0.09 brownnoise lowpass 500 fade 0 0.09 0.07
sox -n -r "$RATE" -c 1 "$work/gap.wav" trim 0 0.26
join "$out/Footsteps.ogg" "$work/step.wav" "$work/gap.wav" "$work/step.wav" "$work/gap.wav"

# Spoken lines, played in a random chain while working.
say() {
    espeak-ng -v en-gb -s 150 -w "$work/say.wav" "$2"
    sox "$work/say.wav" -r 16000 -c 1 -C -1 "$out/$1.ogg" silence 1 0.02 1% reverse silence 1 0.02 1% reverse norm -3
}
say WellDone "Well done"
say KeepGoing "Keep going"
say WatchOut "Watch out"
say NiceWork "Nice work"

du -ch "$out"/*.ogg | tail -n 1
