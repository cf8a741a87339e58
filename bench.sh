#!/usr/bin/env bash
# The performance benchmark: builds the game, its benchmark programs and the
# baseline (an empty Qt main window of the same size with one menu), then
# times them as whole processes on a virtual X display under a window manager
# (and the play-through on one without), prints the table and writes it into
# docs/performance.md.
# With --wayland, the start-up alone against the same baseline, both as
# native clients of a headless weston; with --web, the web edition in
# Chromium, Firefox ESR and WebKitGTK (bench/web/bench.mjs), on a virtual X
# display for WebKit, then on an emulated phone in Chromium (bench/web/phone.mjs).
#   ./bench.sh [--wayland | --web] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")"
wayland=false
if [ "${1:-}" = --wayland ]; then
    wayland=true
    shift
fi
source tools/setup.sh
if [ "${1:-}" = "--web" ]; then
    shift
    kvelbar_install_missing "${kvelbar_web_packages[@]}" "${kvelbar_test_packages[@]}"
    kvelbar_install_node_packages
    KVELBAR_WEB_BUILD=$kvelbar_build_dir/web
    web/build.sh "$KVELBAR_WEB_BUILD" -DKVELBAR_WEB_TESTS=ON
    export KVELBAR_WEB_BUILD=$(cd "$KVELBAR_WEB_BUILD" && pwd)
    tools/xvfb-run.sh -s "-screen 0 1280x1024x24" node bench/web/bench.mjs "$@"
    # Then on an emulated phone, on a mobile link, with its worker.
    exec node bench/web/phone.mjs "$@"
fi
kvelbar_install_missing "${kvelbar_packages[@]}" "${kvelbar_test_packages[@]}"
kvelbar_build
cmake --build "$kvelbar_build_dir" --target bench-baseline bench-startup bench-playthrough bench-model kvelbar2-prove
if $wayland; then
    QT_QPA_PLATFORM=wayland tools/weston-run.sh \
        /usr/bin/python3 bench/bench.py "$kvelbar_build_dir" "$@" --startup-only
else
    # Under a window manager, as on a player's desktop; the display without
    # one, where nothing activates a window, for a row of its own.
    export QT_QPA_PLATFORM=xcb
    screen="-screen 0 1280x1024x24"
    tools/xvfb-run.sh -s "$screen" bash -c '
        export KVELBAR_BARE_DISPLAY=$DISPLAY KVELBAR_BARE_XAUTHORITY=$XAUTHORITY
        exec tools/xvfb-run.sh -s "$1" tools/window-manager-run.sh /usr/bin/python3 bench/bench.py "${@:2}"
    ' bench "$screen" "$kvelbar_build_dir" "$@"
fi
