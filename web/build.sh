#!/usr/bin/env bash
# Builds the web edition with Emscripten into DIR (default build/web); the
# site is then DIR/site, a folder that any static web host can serve.
#   web/build.sh [DIR] [CMAKE ARGUMENTS...]
# -DKVELBAR_WEB_TESTS=ON also builds the module that the web tests read
# their road table from, and beside the site an engine with the tests'
# bindings (tests/engine.js).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build/web}
shift || true
# em++'s JavaScript optimiser needs acorn, which Debian keeps in
# /usr/share/nodejs; a Node.js that is not Debian's does not look there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$dir/build.ninja" ]; then
    emcmake cmake -S "$root/web" -B "$dir" -G Ninja "$@" >/dev/null
elif [ $# -gt 0 ]; then
    cmake -S "$root/web" -B "$dir" "$@" >/dev/null
fi
cmake --build "$dir"
