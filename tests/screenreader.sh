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
command= game= languages=
if [ "$1" = --command ]; then
    shift
    command=$(printf "%q " "$@")
else
    game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    shift
    languages="$*"
fi
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d "${TMPDIR:-/tmp}/kvelbar2-orca.XXXXXX")
[ -n "${KEEP:-}" ] || trap 'rm -rf "$home"' EXIT
# The shared AT-SPI helpers are imported from the source tree, which stays clean.
export game command here home PYTHONDONTWRITEBYTECODE=1 ORCA_LOG=$home/orca.log
export languages
"$here/../tools/xvfb-run.sh" -s "-screen 0 1280x800x24" dbus-run-session -- "$here/atspi-bus.sh" bash -c '
    # Orca and the game keep their settings, if any, in this run alone.
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
        XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    # No speech server: Orca logs what it would have it say.
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    echo DisableAutoSpawn >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    openbox & wm=$!
    # Orca refuses to start beside any other Orca of this user on the
    # machine, which it looks for with pgrep; this one is alone on its
    # display and its buses, so its pgrep finds none, and a test run beside
    # another, or a player'"'"'s own Orca, cannot keep it from starting.
    mkdir -p "$home/bin"
    printf "#!/bin/sh\nexit 1\n" >"$home/bin/pgrep"
    chmod +x "$home/bin/pgrep"
    # Orca speaks English to its log (its own words are not checked) and
    # keeps its desktop settings in memory. It writes the log through a
    # terminal of its own, which makes it write every line at once.
    PATH=$home/bin:$PATH GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8 script --quiet --flush --command \
        "echo \$\$ >$home/orca.pid; exec orca --disable braille --user-prefs $home/orca --debug-file /dev/tty" \
        "$ORCA_LOG" </dev/null >/dev/null 2>&1 & terminal=$!
    # Orca gone before the next run starts.
    stop() {
        local orca
        orca=$(cat "$home/orca.pid" 2>/dev/null) || orca=
        kill $orca $wm 2>/dev/null
        for _ in $(seq 100); do kill -0 $orca 2>/dev/null || return 0; sleep 0.05; done
        kill -KILL $orca 2>/dev/null
    }
    trap stop EXIT
    for _ in $(seq 600); do
        grep -q "SPEECH OUTPUT: .Screen reader on" "$ORCA_LOG" 2>/dev/null && break
        kill -0 $terminal 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q "SPEECH OUTPUT: .Screen reader on" "$ORCA_LOG"; then
        echo "FAIL: Orca did not start; the end of its log:"
        tail -n 20 "$ORCA_LOG"
        exit 1
    fi
    if [ -n "$command" ]; then
        eval "$command" || exit 1
    fi
    for language in $languages; do
        /usr/bin/python3 "$here/screenreader.py" "$game" "$language" "$here/.." || exit 1
    done' >"$home/output" 2>&1 && status=0 || status=$?
# The session bus and the window manager chatter; that is left out.
"$here/without-bus-chatter.sh" "$home/output" -e "Openbox-Message"
exit "$status"
