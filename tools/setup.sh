#!/usr/bin/env bash
# The Debian packages the build, the game and the tests need, a function that
# installs those that are missing, and one that configures and builds into
# build/ (or $KVELBAR_BUILD_DIR). Sourced by run.sh, test.sh, bench.sh and the tools' scripts.
# What they say, they say in the player's language (tools/language.sh).
# A library: the scripts that source it set their own shell options.
source "$(dirname "${BASH_SOURCE[0]}")/language.sh"
kvelbar_use_language

# The build folder every script builds in and runs from.
kvelbar_build_dir=${KVELBAR_BUILD_DIR:-build}

# What building and playing need.
kvelbar_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev                    # Qt 6 Widgets, Gui, Core and Test
    libgl-dev                       # needed by Qt 6's CMake files
    libxkbcommon-dev                # looked for by Qt 6 Gui's CMake files ("Could NOT find XKB")
    fonts-liberation2               # the dialog face the windows are sized for
    fonts-texgyre                   # TeX Gyre Chorus, the calligraphic title face
    qt6-qpa-plugins                 # the offscreen and xcb platforms
    qt6-wayland                     # the native platform on a Wayland session
    qt6-tools-dev qt6-l10n-tools    # Qt's Linguist tools: lrelease and their CMake package
    qt6-translations-l10n           # Qt's own texts (the boxes' buttons) in Czech
    groff-base                      # preconv, for the man pages
    libxcb1-dev                     # whether an X11 window manager runs
    libfontconfig-dev               # the font configuration read while the display opens
    libbdd-dev                      # BuDDy, the decision diagrams the story's proof is made of
)

# What building the web edition needs (run.sh --web), and serving it.
kvelbar_web_packages=(
    cmake ninja-build
    emscripten                      # em++ and its library cache, for WebAssembly
    fonts-liberation2 fonts-texgyre # the fonts the site ships
    python3-fonttools python3-brotli # pyftsubset: the fonts cut to the game's texts, as WOFF2
    node-terser node-clean-css      # the site's scripts and style sheet minified (web/make/minify.mjs)
    python3                         # http.server, to serve the site
)

# What the tests need besides: the package's checks and what a screen
# reader sees and says, on a virtual X display with its own D-Bus, and on Wayland;
# Node.js and the three browser engines for the web edition's tests:
# Chromium, Firefox ESR and WebKitGTK (its WebDriver and MiniBrowser).
kvelbar_test_packages=(
    dpkg-dev file desktop-file-utils appstream man-db lintian
    xvfb xauth x11-utils dbus at-spi2-core python3-pyatspi
    weston python3-pil              # a headless Wayland compositor and a look at its screenshot
    orca openbox xdotool            # a screen reader, a window manager and real keys on that display
    hunspell hunspell-en-gb         # the English texts' spelling check (test_language)
    nodejs chromium firefox-esr webkit2gtk-driver
)

# Installs those of the packages given that are missing, through apt-get
# (via sudo when not root), quietly: apt's and dpkg's output goes to a log,
# shown only when something fails. When another package manager holds
# dpkg's lock, it waits for it (up to KVELBAR_APT_LOCK_WAIT seconds, 600 by
# default) instead of failing at once.
kvelbar_install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            kvelbar_text "Kvelbar 2 potřebuje tyhle balíčky Debianu a není tu sudo, kterým by je nainstaloval." \
                "Kvelbar 2 needs these Debian packages, and there is no sudo to install them with." >&2
            kvelbar_text "Nainstaluj je jako root a pak to spusť znovu:" \
                "Install them as root, then run this again:" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    local wait=${KVELBAR_APT_LOCK_WAIT:-600}
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$wait")
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/kvelbar2-apt.XXXXXX")
    kvelbar_text "Instaluji balíčky Debianu: ${missing[*]} (na jiného správce balíčků čekám až ${wait} s)" \
        "Installing Debian packages: ${missing[*]} (waiting up to ${wait} s for another package manager)"
    if "${apt[@]}" update -q >"$log" 2>&1 &&
        "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
        rm -f "$log"
        return 0
    fi
    kvelbar_text "Instalace balíčků Debianu selhala; apt-get řekl:" \
        "Installing the Debian packages failed; apt-get said:" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
}

# Runs a command with its output kept in a log, shown only when it fails,
# after the line `what` that says what is being done.
#   kvelbar_quietly WHAT COMMAND [ARGUMENTS...]
kvelbar_quietly() {
    local what=$1 log status
    shift
    echo "$what"
    log=$(mktemp "${TMPDIR:-/tmp}/kvelbar2-log.XXXXXX")
    "$@" >"$log" 2>&1 && status=0 || status=$?
    [ "$status" -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# The Node packages of a folder with a package.json (the web tests' in
# testing/web by default: puppeteer-core, selenium-webdriver and axe-core;
# tools/lint's ESLint), as its lockfile pins them, put in again only when
# the lockfile has changed since they were.
#   kvelbar_install_node_packages [FOLDER]
kvelbar_install_node_packages() {
    local dir
    dir=${1:-"$(dirname "${BASH_SOURCE[0]}")/../testing/web"}
    command -v npm >/dev/null || kvelbar_install_missing npm
    if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.kvelbar-lock"; then
        local shown
        shown=$(realpath --relative-to=. "$dir")
        kvelbar_quietly "$(kvelbar_text "Instaluji balíčky Node v $shown" "Installing the Node packages in $shown")" \
            npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
        cp "$dir/package-lock.json" "$dir/node_modules/.kvelbar-lock"
    fi
}

# Configures build/ (or $KVELBAR_BUILD_DIR) the first time, quietly, with
# Ninja; CMake options given (-DNAME=VALUE) are set on it, the first time
# or later.
kvelbar_configure() {
    local dir=$kvelbar_build_dir
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        kvelbar_quietly "$(kvelbar_text "Nastavuji sestavení v $dir" "Configuring the build in $dir")" \
            cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
    elif [ $# -gt 0 ]; then
        kvelbar_quietly "$(kvelbar_text "Nastavuji sestavení v $dir s $*" "Configuring the build in $dir with $*")" \
            cmake -B "$dir" "$@"
    fi
}

# Configures (kvelbar_configure, with the CMake options given) and builds
# everything: the game, the tools, the tests and the benchmarks.
kvelbar_build() {
    kvelbar_configure "$@"
    cmake --build "$kvelbar_build_dir"
}
