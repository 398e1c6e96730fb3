#!/usr/bin/env python3
"""Cuts the CJK font down to the glyphs the game's texts use, for the web download.

The texts live in the game's sources and its data files; every character in them (comments
too, which costs a few glyphs) plus printable ASCII is kept. Text that only arrives at run
time (a host's advert title) may name a glyph that is not there: it draws as a blank box.
"""
import argparse
import pathlib
import subprocess
import sys

FOLDERS = ["app", "audio", "bridge", "content", "gameplay", "host", "machines", "platform", "progress",
           "rewards", "terrain", "ui", "assets"]
SUFFIXES = {".cpp", ".h", ".json"}


def characters(root: pathlib.Path) -> str:
    kept = {chr(c) for c in range(0x20, 0x7F)}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                kept.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x80)
    kept.update("\u3000\u00b7\u2026")  # ideographic space, middle dot, ellipsis
    return "".join(sorted(kept))


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("root")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    text = out.with_suffix(".txt")
    text.write_text(characters(pathlib.Path(args.root)), encoding="utf-8")
    cmd = ["pyftsubset", args.font, "--font-number=0", f"--text-file={text}", f"--output-file={out}",
           "--layout-features=*", "--no-hinting", "--desubroutinize"]
    return subprocess.call(cmd)


if __name__ == "__main__":
    sys.exit(main())
