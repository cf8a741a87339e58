#!/usr/bin/env bash
# Renders the pictures' SVG sources in assets/ to the PNGs the program embeds
# (each at its size and at twice it, for high-DPI screens) and to the
# application icon's sizes for the desktop. Run after changing an SVG; needs
# librsvg2-bin (rsvg-convert).
set -euo pipefail
cd "$(dirname "$0")/../assets"
for svg in *.svg; do
    rsvg-convert -o "${svg%.svg}.png" "$svg"
    rsvg-convert -z 2 -o "${svg%.svg}@2x.png" "$svg"
done
mkdir -p icons
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "icons/icon-$size.png" icon.svg
done
# The sizes browsers ask a web app's manifest for (the home screen, the
# splash screen of an installed web app).
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" -o "icons/icon-$size.png" icon.svg
done
