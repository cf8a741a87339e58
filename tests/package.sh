#!/usr/bin/env bash
# The Debian package: builds it with CPack from the build directory given
# (the first argument; the second is the desktop id),
# checks its files and dependencies, runs lintian, validates the desktop entry and the
# AppStream metadata, unpacks it into a scratch root and starts the unpacked
# binary under a virtual X server until its main window is on screen.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null) || fail "cpack"
deb=$(ls "$scratch"/*.deb)
app=$2
files=$(dpkg-deb -c "$deb")
for path in usr/games/kvelbar2 usr/share/doc/kvelbar2/copyright usr/share/doc/kvelbar2/changelog.gz \
    "usr/share/applications/$app.desktop" "usr/share/metainfo/$app.metainfo.xml" usr/share/man/man6/kvelbar2.6.gz usr/share/man/cs/man6/kvelbar2.6.gz "usr/share/icons/hicolor/scalable/apps/$app.svg" \
    "usr/share/icons/hicolor/48x48/apps/$app.png" "usr/share/icons/hicolor/256x256/apps/$app.png"; do
    grep -q "\./$path\$" <<<"$files" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 fonts-texgyre qt6-qpa-plugins \
    qt6-wayland qt6-translations-l10n; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Debian's own checks of a package: any error, or a warning, fails (the
# informational tags, such as the hardening that Debian's build flags add,
# do not).
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"

root="$scratch/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop entry"
report=$(appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app.metainfo.xml") ||
    fail "AppStream: $report"
if grep -q '^[EWIP]:' <<<"$report"; then fail "AppStream: $report"; fi
for page in man6/kvelbar2.6.gz cs/man6/kvelbar2.6.gz; do
    man -l "$root/usr/share/man/$page" >/dev/null 2>&1 || fail "man page $page"
    warnings=$(zcat "$root/usr/share/man/$page" | groff -man -ww -z 2>&1) || fail "groff on $page: $warnings"
    [ -z "$warnings" ] || fail "groff on $page: $warnings"
done
# --help describes the options in the words of the man page, in each
# language: every sentence it says of them stands in the page as rendered.
for pair in en:man6/kvelbar2.6.gz cs:cs/man6/kvelbar2.6.gz; do
    language=${pair%%:*} page=${pair#*:}
    manual=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$root/usr/share/man/$page" | tr -s ' \n' '  ')
    help=$(LANGUAGE=$language LC_ALL=C.UTF-8 "$root/usr/games/kvelbar2" --help) || fail "--help in $language"
    described=$(sed -n '/^  -/,$p' <<<"$help" | sed -E 's/^  (-[a-z], --[a-z]+( <[^>]+>)?)? +//' |
        tr -s ' \n' '  ' | sed -E 's/([.;]) /\1\n/g')
    [ "$(wc -l <<<"$described")" -ge 4 ] || fail "--help in $language describes no options: $help"
    while IFS= read -r sentence; do
        grep -qF -- "${sentence% }" <<<"$manual" || fail "not in $page: \"$sentence\" (--help in $language)"
    done <<<"$described"
done
# --language takes a tag as the engine's one rule reads it: any case, '_'
# or '-', a regional tag for its language; one the game lacks is refused.
english=$(LANGUAGE= LC_ALL=C.UTF-8 "$root/usr/games/kvelbar2" --language en --help)
[ "$english" != "$(LANGUAGE= LC_ALL=C.UTF-8 "$root/usr/games/kvelbar2" --language cs --help)" ] ||
    fail "--help is the same in English and in Czech"
for tag in EN en_GB en-gb; do
    [ "$(LANGUAGE= LC_ALL=C.UTF-8 "$root/usr/games/kvelbar2" --language "$tag" --help)" = "$english" ] ||
        fail "--language $tag is not English"
done
# Every refusal in the player's language, Czech or English, one line that
# names what was wrong, and status 1: a faulty command line, a start
# without a display and one where Qt fails for another reason (its words,
# not the display's), where Qt would abort. Case: the environment's
# NAME=value words and the arguments, then what the line names.
without_display() { # LANGUAGE [NAME=VALUE...] ARGUMENTS...
    local language=$1 settings=()
    shift
    while [[ ${1:-} == [A-Z]*=* ]]; do settings+=("$1") && shift; done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="$language" LC_ALL=C.UTF-8 \
        XDG_RUNTIME_DIR="$scratch" "${settings[@]}" timeout 20 "$root/usr/games/kvelbar2" "$@" 2>&1
}
while IFS='|' read -r arguments named; do
    read -r -a words <<<"$arguments"
    declare -A said=()
    for language in cs en; do
        said[$language]=$(without_display "$language" "${words[@]}") && status=0 || status=$?
        [ "$status" -eq 1 ] || fail "kvelbar2 $arguments (in $language): status $status: ${said[$language]}"
        [ "$(wc -l <<<"${said[$language]}")" -eq 1 ] && grep -qF -- "$named" <<<"${said[$language]}" ||
            fail "kvelbar2 $arguments (in $language) did not say what is wrong in one line: ${said[$language]}"
    done
    [ "${said[cs]}" != "${said[en]}" ] || fail "kvelbar2 $arguments: the same in Czech and English: ${said[cs]}"
    ! LC_ALL=C.UTF-8 grep -qP '[^\x00-\x7F‘’]' <<<"${said[en]}" ||
        fail "kvelbar2 $arguments: not English: ${said[en]}"
    unset said
done <<'CASES'
--bogus|--bogus
--help --bogus|--bogus
-qwindowtitle x --bogus|--bogus
--language de|de
--language de -platform offscreen|de
--language|--language
--version=2|--version
extra-arg|extra-arg
--version extra-arg|extra-arg
|DISPLAY
QT_QPA_PLATFORM=wayland|DISPLAY
-platform bogus|"bogus"
QT_QPA_PLATFORM=bogus|"bogus"
DISPLAY=:0 QT_QPA_PLATFORM=wayland|wl_display
DISPLAY=:7777|display :7777
CASES
# Qt's own options go to Qt untouched: not read as the game's, and taken
# by Qt (-platform offscreen needs no display: the game plays on until
# stopped).
[ "$(without_display cs -qwindowtitle x --version)" = "$(without_display cs --version)" ] ||
    fail "-qwindowtitle x --version: $(without_display cs -qwindowtitle x --version)"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$root/usr/games/kvelbar2" -platform offscreen \
    -qwindowtitle x >/dev/null 2>&1 && status=0 || status=$?
[ "$status" -eq 124 ] || fail "-platform offscreen did not reach Qt: the game ended with status $status"

# The installed binary, on a real (virtual) X display, until "Kvelbar 2" is up.
"$(dirname "$0")/../tools/xvfb-run.sh" -s "-screen 0 1024x768x24" bash -c '
    QT_QPA_PLATFORM=xcb "$1" 2>/dev/null & game=$!
    for _ in $(seq 100); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"Kvelbar 2\""; then
            kill "$game"; exit 0
        fi
        kill -0 "$game" 2>/dev/null || exit 1
        sleep 0.1
    done
    kill "$game"; exit 1' _ "$root/usr/games/kvelbar2" || fail "the installed game showed no main window"
echo "package ok: $(basename "$deb")"
