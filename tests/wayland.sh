#!/usr/bin/env bash
# The game as a native Wayland client: on a headless weston of its own, in a
# private D-Bus session with its own accessibility bus, wayland.py starts the
# game, watches what the compositor shows and plays through what a screen
# reader sees.
#   wayland.sh GAME [SCREENSHOT.png]
set -euo pipefail
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The shared AT-SPI helpers are imported from the source tree, which stays clean.
PYTHONDONTWRITEBYTECODE=1 "$here/../tools/weston-run.sh" --log-on-failure \
    dbus-run-session -- "$here/atspi-bus.sh" /usr/bin/python3 "$here/wayland.py" "$game" "${2:-}" >"$log" 2>&1 && status=0 || status=$?
# The session bus's own chatter is left out.
"$here/without-bus-chatter.sh" "$log"
exit "$status"
