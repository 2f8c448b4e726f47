#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it can show, for the browser build.

Every character outside ASCII that the sources' string literals (escapes decoded) or the
text table hold is kept, in whichever
font draws it: DejaVu Sans (four faces, plus ASCII, Latin-1 and common punctuation for the
numbers and names made at run time), Noto Color Emoji, and the fallback font for the rest.
The emoji font keeps its ligatures (variation selectors, joined sequences) for the kept
characters. Run by the `web` build; nothing is cut by hand.

Usage: web-fonts.py OUT_DIR SOURCE_ROOT
"""
import glob
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, TTCollection

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto", "/usr/share/fonts/truetype/wqy"]
TEXT_FACES = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"]
EMOJI = "NotoColorEmoji.ttf"
FALLBACK = "wqy-microhei.ttc"
# Always in the text fonts: what run-time numbers, percentages and names may need.
TEXT_ALWAYS = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(range(0x2010, 0x2027)) | {0x2212, 0x20AC}


def locate(name):
    for folder in FONT_DIRS:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            return path
    sys.exit(f"web-fonts: {name} not found in {', '.join(FONT_DIRS)}")


LITERAL = re.compile(r'R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"', re.S)
ESCAPE = re.compile(rb'\\(x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|[0-7]{1,3}|.)', re.S)


def literal_text(body):
    """The characters of a C++ string literal's body, its escapes decoded (\\xF0\\x9F... too)."""
    def bytes_of(match):
        e = match.group(1)
        if e[:1] == b"x":
            return bytes([int(e[1:], 16) & 0xFF])
        if e[:1] in (b"u", b"U"):
            return chr(int(e[1:], 16)).encode("utf-8")
        if e[:1].isdigit():
            return bytes([int(e, 8) & 0xFF])
        return e
    return ESCAPE.sub(bytes_of, body.encode("utf-8")).decode("utf-8", errors="ignore")


def used_characters(root):
    files = glob.glob(os.path.join(root, "src", "**", "*.cpp"), recursive=True)
    files += glob.glob(os.path.join(root, "src", "**", "*.h"), recursive=True)
    used = set()
    for path in files:
        with open(path, encoding="utf-8") as f:
            for m in LITERAL.finditer(f.read()):
                text = m.group(2) if m.group(2) is not None else literal_text(m.group(3))
                used |= {ord(c) for c in text if ord(c) > 0x7F}
    with open(os.path.join(root, "data", "localization.csv"), encoding="utf-8") as f:
        used |= {ord(c) for c in f.read() if ord(c) > 0x7F}
    return used


def cut(source, target, unicodes, font_number=0):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.font_number = font_number
    options.drop_tables += ["DSIG", "FFTM"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    subset.save_font(font, target, options)


def cmap_of(path, font_number=0):
    if path.endswith(".ttc"):
        return set(TTCollection(path)[font_number].getBestCmap())
    return set(TTFont(path, lazy=True).getBestCmap())


def main():
    out, root = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    used = used_characters(root)
    text_path = locate(TEXT_FACES[0])
    text_cmap = cmap_of(text_path)
    emoji_path = locate(EMOJI)
    emoji_cmap = cmap_of(emoji_path)
    # Both fonts may have a character (a heart, a snowflake); the game picks the font.
    emoji = used & emoji_cmap
    for face in TEXT_FACES:
        cut(locate(face), os.path.join(out, face), (used | TEXT_ALWAYS) & cmap_of(locate(face)))
    cut(emoji_path, os.path.join(out, EMOJI), emoji | {0x20})
    rest = {c for c in used if c not in text_cmap and c not in emoji_cmap}
    fallback_path = locate(FALLBACK)
    # The fallback keeps the collection's file name, so the game finds it as on the desktop.
    cut(fallback_path, os.path.join(out, FALLBACK), (rest | {0x20}) & cmap_of(fallback_path), font_number=0)
    total = sum(os.path.getsize(os.path.join(out, f)) for f in os.listdir(out))
    print(f"web-fonts: {len(used)} characters kept, fonts weigh {total // 1024} KiB")


if __name__ == "__main__":
    main()
