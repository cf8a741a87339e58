#!/usr/bin/env bash
# The Debian packages the build, the game and the tests need, a function that
# installs those that are missing, and one that configures and builds into
# build/ (or $KVELBAR_BUILD_DIR). Sourced by run.sh, test.sh and bench.sh.
set -euo pipefail

# What building and playing need.
kvelbar_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev                    # Qt 6 Widgets, Gui, Core and Test
    libgl-dev                       # needed by Qt 6's CMake files
    fonts-liberation2               # the dialog face the windows are sized for
    fonts-urw-base35                # Z003, the calligraphic title face
    qt6-qpa-plugins                 # the offscreen and xcb platforms
    qt6-wayland                     # the native platform on a Wayland session
    qt6-tools-dev qt6-l10n-tools    # Qt's Linguist tools: lrelease and their CMake package
    qt6-translations-l10n           # Qt's own texts (the boxes' buttons) in Czech
)

# What the tests need besides: the package's checks and what a screen
# reader sees, on a virtual X display with its own D-Bus, and on Wayland.
kvelbar_test_packages=(
    dpkg-dev file desktop-file-utils appstream man-db
    xvfb xauth x11-utils dbus at-spi2-core python3-pyatspi
    weston python3-pil              # a headless Wayland compositor and a look at its screenshot
)

kvelbar_install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

kvelbar_build() {
    local dir=${KVELBAR_BUILD_DIR:-build}
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
    elif [ $# -gt 0 ]; then
        cmake -B "$dir" "$@" >/dev/null
    fi
    cmake --build "$dir"
}
