#!/usr/bin/env bash
# Runs a command on the current X display under a window manager (openbox),
# once the manager has taken the display over.
#   window-manager-run.sh COMMAND [ARGUMENTS...]
set -euo pipefail
openbox --sm-disable 2>/dev/null & manager=$!
trap 'kill $manager 2>/dev/null; wait $manager 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
"$@"
