#!/usr/bin/env bash
# Runs a command with an accessibility bus on the current D-Bus session,
# started before the command and owned by its launcher before the command
# runs. Were the command's first AT-SPI call to come before the launcher
# owned its name, D-Bus would start a second launcher for it, and a game
# that found the first bus through the X display's root window would sit on
# another bus than the test that looks for it ("the game did not appear").
#   atspi-bus.sh COMMAND...
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
trap 'kill $launcher 2>/dev/null' EXIT
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
for _ in $(seq 200); do
    owned && break
    kill -0 $launcher 2>/dev/null || { echo "FAIL: the accessibility bus did not start"; exit 1; }
    sleep 0.05
done
owned || { echo "FAIL: the accessibility bus did not start in 10 s"; exit 1; }
"$@"
