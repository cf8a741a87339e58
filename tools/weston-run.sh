#!/usr/bin/env bash
# Runs a command on a headless weston of its own, as xvfb-run does on X: a
# private runtime directory, the pixman renderer (without one the headless
# backend draws nothing and screenshots never finish), the debug protocol
# that weston-debug and weston-screenshooter need, and no animations, so the
# screen shows what the clients drew. With --log-on-failure the compositor's
# log follows a command that fails.
#   tools/weston-run.sh [--log-on-failure] COMMAND [ARGUMENTS...]
set -euo pipefail
log_on_failure=false
if [ "${1:-}" = --log-on-failure ]; then
    log_on_failure=true
    shift
fi
runtime=$(mktemp -d)
chmod 0700 "$runtime"
compositor=
stop() {
    [ -z "$compositor" ] || { kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null || true; }
    rm -rf "$runtime"
}
trap stop EXIT

cat >"$runtime/weston.ini" <<'INI'
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
# Nothing of the caller's display may serve instead.
unset DISPLAY WAYLAND_SOCKET
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-headless
weston --config="$runtime/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        cat "$runtime/weston.log" >&2
        echo "weston-run: weston did not start" >&2
        exit 1
    fi
    sleep 0.05
done
if [ ! -S "$runtime/$WAYLAND_DISPLAY" ]; then
    cat "$runtime/weston.log" >&2
    echo "weston-run: weston made no socket in 5 s" >&2
    exit 1
fi

"$@" && status=0 || status=$?
if [ "$status" -ne 0 ] && $log_on_failure; then
    echo "--- weston's log:" >&2
    cat "$runtime/weston.log" >&2
fi
exit "$status"
