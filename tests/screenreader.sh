#!/usr/bin/env bash
# Plays the game as a blind player does: on a virtual X display with a
# window manager (openbox: windows are activated and take the focus as on a
# desktop), in a private D-Bus session with its own accessibility bus, with
# Debian's Orca listening. No speech server is needed: screenreader.py
# reads what Orca spoke from its debug log. Every road is played in each
# language given; or, with --command, the command is run once there (the
# web page's test), ORCA_LOG naming Orca's log.
#   screenreader.sh GAME LANGUAGE...
#   screenreader.sh --command COMMAND...
set -euo pipefail
game= languages= command=()
if [ "$1" = --command ]; then
    shift
    command=("$@")
else
    game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    shift
    languages="$*"
fi
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d "${TMPDIR:-/tmp}/kvelbar2-orca.XXXXXX")
[ -n "${KEEP:-}" ] || trap 'rm -rf "$home"' EXIT
# The shared AT-SPI helpers are imported from the source tree, which stays clean.
export game here home PYTHONDONTWRITEBYTECODE=1 ORCA_LOG=$home/orca.log
export languages
"$here/../tools/xvfb-run.sh" -s "-screen 0 1280x800x24" dbus-run-session -- "$here/atspi-bus.sh" \
    "$here/screenreader-session.sh" "${command[@]}" >"$home/output" 2>&1 && status=0 || status=$?
# The session bus and the window manager chatter; that is left out.
"$here/without-bus-chatter.sh" "$home/output" -e "Openbox-Message"
exit "$status"
