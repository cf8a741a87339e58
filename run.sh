#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
kvelbar_install_missing "${kvelbar_packages[@]}"
kvelbar_build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "kvelbar2: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi
exec "${KVELBAR_BUILD_DIR:-build}/shell/kvelbar2" "$@"
