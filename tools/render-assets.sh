#!/usr/bin/env bash
# Renders the pictures' SVG sources in assets/ to the PNGs the program embeds.
# Run after changing an SVG; needs librsvg2-bin (rsvg-convert).
set -euo pipefail
cd "$(dirname "$0")/../assets"
for svg in *.svg; do
    rsvg-convert --keep-image-data -o "${svg%.svg}.png" "$svg"
done
