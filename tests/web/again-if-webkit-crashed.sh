#!/usr/bin/env bash
# Runs a test command; when it fails because WebKitGTK's web process
# crashed (MiniBrowser says "WebProcess CRASHED", and every later step of
# the session fails with it), says so and runs it once more. The crash is
# the browser engine's: it comes now and then on a loaded machine, at a
# different step each time, and not again when the same steps are
# replayed. A failure of any other kind, or a second crash, fails the test.
set -uo pipefail
log=$(mktemp "${TMPDIR:-/tmp}/kvelbar-webkit.XXXXXX")
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && grep -q "WebProcess CRASHED" "$log"; then
    echo "again-if-webkit-crashed: WebKitGTK's web process crashed (above); running the test once more"
    "$@"
    status=$?
fi
exit "$status"
