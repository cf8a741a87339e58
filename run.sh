#!/usr/bin/env bash
# Sets up what is missing, builds the game, and starts it.
#   ./run.sh          the desktop game
#   ./run.sh --web    the web edition, built into build/web/site and served
#                     on 127.0.0.1 (port 8000, or KVELBAR_WEB_PORT)
# What it says, it says in the language the game will speak: the system's,
# or the one --language asks for.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
kvelbar_use_language "$@"
# Debian's Python, whatever python3 comes first on the path: the one the
# set-up installs for the server.
python=/usr/bin/python3
if [ "${1:-}" = "--web" ]; then
    port=${KVELBAR_WEB_PORT:-8000}
    kvelbar_install_missing "${kvelbar_web_packages[@]}"
    site_build=$kvelbar_build_dir/web
    kvelbar_quietly "$(kvelbar_text "Sestavuji webovou verzi Kvelbaru 2" "Building the web edition of Kvelbar 2")" \
        web/build.sh "$site_build"
    port_free='import socket, sys; socket.socket().bind(("127.0.0.1", int(sys.argv[1])))'
    if ! "$python" -c "$port_free" "$port" 2>/dev/null; then
        kvelbar_text "run.sh: port $port na 127.0.0.1 je obsazený; vyber jiný, třeba KVELBAR_WEB_PORT=8001 ./run.sh --web" \
            "run.sh: port $port is taken on 127.0.0.1; pick another, e.g. KVELBAR_WEB_PORT=8001 ./run.sh --web" >&2
        exit 1
    fi
    kvelbar_text "Kvelbar 2 v prohlížeči: http://127.0.0.1:$port/" "Kvelbar 2 in the browser: http://127.0.0.1:$port/"
    kvelbar_text "(stránka je složka $site_build/site; Ctrl+C server zastaví)" \
        "(the site is the folder $site_build/site; Ctrl+C stops the server)"
    exec "$python" -m http.server --bind 127.0.0.1 --directory "$site_build/site" "$port"
fi
# Nothing to show the game on: said before anything is installed or built
# (--help and --version need no display).
case " $* " in
*" -h "* | *" --help "* | *" -v "* | *" --version "*) ;;
*)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        kvelbar_text "kvelbar2: Hru není kde ukázat: není nastavený DISPLAY ani WAYLAND_DISPLAY." \
            "kvelbar2: There is no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
        exit 1
    fi
    ;;
esac
kvelbar_install_missing "${kvelbar_packages[@]}"
# The game alone, and what it needs: the tests and the benchmarks are
# ./test.sh's and ./bench.sh's.
kvelbar_configure
kvelbar_quietly "$(kvelbar_text "Sestavuji Kvelbar 2" "Building Kvelbar 2")" cmake --build "$kvelbar_build_dir" --target kvelbar2
exec "$kvelbar_build_dir/shell/kvelbar2" "$@"
