#!/usr/bin/env bash
# Starts the game on a virtual X display with Qt's AT-SPI bridge on, in a
# private D-Bus session with its own accessibility bus, and lets
# accessibility.py read and press through what a screen reader sees. The
# game must end by itself, with status 0, after the losing choice. The game
# is shown in Czech, whatever the machine's language, as accessibility.py
# reads the Czech names.
set -euo pipefail
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
# The shared AT-SPI helpers are imported from the source tree, which stays clean.
export game here PYTHONDONTWRITEBYTECODE=1
log=$(mktemp "${TMPDIR:-/tmp}/kvelbar2-a11y.XXXXXX")
errors=$(mktemp "${TMPDIR:-/tmp}/kvelbar2-a11y-game.XXXXXX")
# Gone however the test ends, an interruption too.
trap 'rm -f "$log" "$errors"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
export errors
"$here/../tools/xvfb-run.sh" -s "-screen 0 1280x800x24" dbus-run-session -- "$here/atspi-bus.sh" bash -c '
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" --language cs 2>"$errors" & pid=$!
    if ! /usr/bin/python3 "$here/accessibility.py"; then
        kill $pid 2>/dev/null
        echo "The game said:"; cat "$errors"
        exit 1
    fi
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then echo "FAIL: the game did not end"; kill $pid; exit 1; fi
    wait $pid' >"$log" 2>&1 && status=0 || status=$?
# The session bus's own chatter is left out.
grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" \
    -e "SpiRegistry daemon" "$log" || true
exit "$status"
