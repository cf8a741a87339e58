#!/usr/bin/env bash
# The game as a native Wayland client: starts a headless weston of its own
# (with a private runtime directory, the pixman renderer so that it really
# draws, and its debug protocol for the scene graph and screenshots), then
# lets wayland.py start and play the game there in a private D-Bus session.
#   wayland.sh GAME [SCREENSHOT.png]
set -euo pipefail
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
screenshot=${2:-}

runtime=$(mktemp -d)
chmod 0700 "$runtime"
log="$runtime/session.log"
compositor=
stop() {
    [ -z "$compositor" ] || { kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null || true; }
    rm -rf "$runtime"
}
trap stop EXIT

# Nothing of the caller's display may serve instead.
unset DISPLAY WAYLAND_SOCKET
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kvelbar2-test
# No fading or zooming: a screenshot shows the windows as they are drawn.
cat >"$runtime/weston.ini" <<'INI'
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
weston --config="$runtime/weston.ini" --backend=headless-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" \
    --width=1280 --height=800 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    kill -0 "$compositor" 2>/dev/null || { cat "$runtime/weston.log"; echo "FAIL: weston did not start"; exit 1; }
    sleep 0.05
done

# The shared AT-SPI helpers are imported from the source tree, which stays clean.
PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- /usr/bin/python3 "$here/wayland.py" "$game" "$screenshot" \
    >"$log" 2>&1 && status=0 || status=$?
# The session bus's own chatter is left out.
grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" \
    -e "SpiRegistry daemon" "$log" || true
[ "$status" -eq 0 ] || { echo "--- weston's log:"; cat "$runtime/weston.log"; }
exit "$status"
