#!/usr/bin/env bash
# Draws the story map: every configuration of every window the story reaches,
# and the clicks between them, explored on the model. Writes
# docs/story-map.dot and docs/story-map.svg. Needs a build (./test.sh makes
# one) and Graphviz (Debian package graphviz).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
build=$kvelbar_build_dir
cmake --build "$build" --target kvelbar2-explore >/dev/null
"$build/tools/kvelbar2-explore" --dot docs/story-map.dot
dot -Tsvg docs/story-map.dot -o docs/story-map.svg
