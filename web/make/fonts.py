#!/usr/bin/python3
"""Cuts the site's fonts down to the characters the game shows, as WOFF2.

Every text a player can read on the page is in the translation files (the
Czech source of each text and its translation in every language) or in the
page itself (web/page/index.html); with printable ASCII, which the answers are
typed in, that is the alphabet every face gets. A face that lacks a glyph
for one of them fails the build, naming the characters, so a new language
or text cannot show a missing glyph.

Each cut face is renamed (its family name and the file's): a changed font
must not carry the names its licence reserves, such as "Liberation"; its
copyright and licence entries stay in the file.

    fonts.py TRANSLATIONS_DIR INDEX_HTML OUT_DIR SOURCE=TARGET.woff2=FAMILY...
"""
import html.parser
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

TYPED = {chr(code) for code in range(0x20, 0x7F)}


def translation_texts(folder):
    for file in sorted(pathlib.Path(folder).glob("kvelbar2_*.ts")):
        for message in ElementTree.parse(file).getroot().iter("message"):
            for tag in ("source", "translation"):
                element = message.find(tag)
                if element is not None and element.text:
                    yield element.text


class PageTexts(html.parser.HTMLParser):
    """The text content of a page, leaving out its script and style."""

    def __init__(self):
        super().__init__()
        self.texts = []
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        self.skipping += tag in ("script", "style")
        for name, value in attrs:
            if name in ("alt", "title", "aria-label") and value:
                self.texts.append(value)

    def handle_endtag(self, tag):
        self.skipping -= tag in ("script", "style")

    def handle_data(self, data):
        if not self.skipping:
            self.texts.append(data)


def alphabet(translations, page):
    parser = PageTexts()
    parser.feed(pathlib.Path(page).read_text(encoding="utf-8"))
    characters = set(TYPED)
    for text in [*translation_texts(translations), *parser.texts]:
        characters.update(text)
    return {c for c in characters if not c.isspace() or c == " "}


# The name entries that name the font itself, which a renamed face replaces.
FAMILY, SUBFAMILY, UNIQUE, FULL, VERSION, POSTSCRIPT = 1, 2, 3, 4, 5, 6
OWN_NAMES = (FAMILY, UNIQUE, FULL, POSTSCRIPT, 16, 17, 18, 20, 21, 22, 25)


def rename(font, family):
    names = font["name"]
    style = names.getDebugName(SUBFAMILY) or "Regular"
    version = names.getDebugName(VERSION) or ""
    postscript = f"{family}-{style}".replace(" ", "")
    for name_id in OWN_NAMES:
        names.removeNames(nameID=name_id)
    for name_id, text in (
        (FAMILY, family),
        (UNIQUE, f"{postscript};{version}"),
        (FULL, f"{family} {style}"),
        (POSTSCRIPT, postscript),
    ):
        names.setName(text, name_id, 3, 1, 0x409)
    if "CFF " in font:
        cff = font["CFF "].cff
        top = cff[cff.fontNames[0]]
        cff.fontNames[0] = postscript
        top.FamilyName, top.FullName = family, f"{family} {style}"


def cut(source, target, characters, family):
    font = TTFont(source)
    missing = sorted(c for c in characters if ord(c) not in font.getBestCmap())
    if missing:
        listed = " ".join(f"U+{ord(c):04X} {c}" for c in missing)
        sys.exit(f"{source} has no glyph for {listed}")
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]  # the copyright and licence entries stay in the file
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # the tool's own time stamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    rename(font, family)
    font.recalcTimestamp = False  # the same sources give the same files
    subset.save_font(font, target, options)


def main(translations, page, out_dir, *fonts):
    characters = alphabet(translations, page)
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    for pair in fonts:
        source, name, family = pair.split("=")
        cut(source, out / name, characters, family)


if __name__ == "__main__":
    main(*sys.argv[1:])
