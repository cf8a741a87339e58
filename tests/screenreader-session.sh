#!/usr/bin/env bash
# The inside of screenreader.sh's session (its display, its buses): starts
# Orca with this run's own settings, waits until it speaks, then runs the
# command given, or plays every road of GAME in each of LANGUAGES. Reads
# game, languages, here, home and ORCA_LOG from screenreader.sh.
#   screenreader-session.sh [COMMAND...]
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
# another, or a player's own Orca, cannot keep it from starting.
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
if [ $# -gt 0 ]; then
    "$@" || exit 1
fi
for language in $languages; do
    /usr/bin/python3 "$here/screenreader.py" "$game" "$language" "$here/.." || exit 1
done
