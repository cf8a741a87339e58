#!/usr/bin/env bash
# The scripts' language (tools/language.sh) is the game's: their copy of
# the rule chooses as the engine does on its table of cases
# (testing/languages.json), and, for each environment below, speaks the
# language in which the game given (the first argument) says its --help.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
source "$here/../tools/language.sh"
failed=0

# The engine's cases, each a line: the chosen language (or "-" for none), the
# available languages, the asked tags, tab-separated, words shell-quoted.
cases=$(/usr/bin/python3 - "$here/../testing/languages.json" <<'PYTHON'
import json, shlex, sys
for case in json.load(open(sys.argv[1]))["cases"]:
    words = lambda tags: " ".join(shlex.quote(tag) for tag in tags)
    print(case["chosen"] or "-", words(case["available"]), words(case["asked"]), sep="\t")
PYTHON
)
while IFS=$'\t' read -r chosen available asked; do
    eval "available=($available) asked=($asked)"
    said=$(kvelbar_choose_language "${available[@]}" -- "${asked[@]}")
    if [ "${said:--}" != "$chosen" ]; then
        echo "FAIL: asked (${asked[*]}) of (${available[*]}): the scripts chose '${said:--}', the engine '$chosen'" >&2
        failed=1
    fi
done <<<"$cases"

# The game's own choice, told by the language of its --help. (Bash warns of
# a locale the machine lacks: that is not the scripts' say.)
czech=$(env -i LANGUAGE=cs LC_ALL=C.UTF-8 "$game" --help)
english=$(env -i LANGUAGE=en LC_ALL=C.UTF-8 "$game" --help)
[ "$czech" != "$english" ] || { echo "FAIL: --help is the same in Czech and English" >&2; exit 1; }
while read -r -a environment; do
    help=$(env -i "${environment[@]}" "$game" --help 2>/dev/null)
    case $help in
    "$czech") game_language=cs ;;
    "$english") game_language=en ;;
    *) game_language="neither" ;;
    esac
    said=$(env -i "${environment[@]}" bash -c 'source "$1" && kvelbar_system_language' _ "$here/../tools/language.sh" 2>/dev/null)
    if [ "$said" != "$game_language" ]; then
        echo "FAIL: ${environment[*]}: the scripts speak '$said', the game '$game_language'" >&2
        failed=1
    fi
done <<'ENVIRONMENTS'
LC_ALL=C.UTF-8
LANG=en_GB.UTF-8
LANG=C LANGUAGE=en
LC_ALL=POSIX LANGUAGE=en_US
LANGUAGE=de:en LANG=cs_CZ.UTF-8
LANGUAGE=de::fr LANG=en_GB.UTF-8
LANGUAGE=de LC_MESSAGES=en_US.UTF-8 LANG=cs_CZ.UTF-8
LC_ALL=cs_CZ.UTF-8 LC_MESSAGES=en_GB.UTF-8
LC_MESSAGES=de_DE.UTF-8 LANG=en_GB.UTF-8
LC_ALL= LC_MESSAGES= LANG=en@euro
LANGUAGE=EN-gb
LANGUAGE=fr_FR LANG=de_DE.UTF-8
LANG=C
ENVIRONMENTS
exit $failed
