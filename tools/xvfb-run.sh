#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, as Debian's xvfb-run -a
# does, but safe beside others started at the same moment: xvfb-run -a picks
# the first display number without a lock file and starts Xvfb on it, so two
# started together pick the same number and one fails ("Server is already
# active for display"). Here Xvfb picks a free number itself (-displayfd)
# and says which; the display is reachable only with its own cookie, kept
# in a folder of this run.
#   tools/xvfb-run.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENTS...]
set -euo pipefail
server_arguments=(-screen 0 1280x1024x24)
if [ "${1:-}" = -s ]; then
    read -r -a server_arguments <<<"$2"
    shift 2
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kvelbar2-xvfb.XXXXXX")
server=
stop() {
    [ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server accepts every cookie in its file, whatever display it is
# written for; the clients look theirs up by the display's number.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY=$scratch/Xauthority
touch "$scratch/server-auth" "$XAUTHORITY"
xauth -q -f "$scratch/server-auth" add :0 . "$cookie"
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$scratch/server-auth" "${server_arguments[@]}" \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
server=$!
number=
read -r -t 30 number <"$scratch/display" || true
if [ -z "$number" ]; then
    echo "xvfb-run.sh: Xvfb did not start; it said:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$number
xauth -q add "$DISPLAY" . "$cookie"
"$@" && status=0 || status=$?
exit "$status"
