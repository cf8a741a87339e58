#!/usr/bin/env bash
# Prints a test's log without what the session bus and the accessibility
# registry say of themselves, and without the lines of any further pattern
# given: none of it is news of the game.
#   without-bus-chatter.sh LOG [-e PATTERN]...
set -euo pipefail
log=$1
shift
grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" \
    -e "SpiRegistry daemon" "$@" "$log" || true
