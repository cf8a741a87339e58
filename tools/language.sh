#!/usr/bin/env bash
# The language the scripts speak to the player in: the game's own rule
# (engine/languages.h, shell/qt/language.h), so that run.sh says what it does
# in the language the game will then speak. Sourced by tools/setup.sh;
# tests/scripts_language.sh holds it to the engine's table of cases and to
# the game itself.

# The first of the ASKED tags that names one of the AVAILABLE languages, in
# its AVAILABLE spelling; nothing when none does. Case does not count, '_'
# and '-' are alike, and each tag is tried whole, then as its base language.
#   kvelbar_choose_language AVAILABLE... -- ASKED...
kvelbar_choose_language() {
    local available=() entry wanted language
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        available+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    for entry in "$@"; do
        for wanted in "$entry" "${entry%%[-_]*}"; do
            [ -n "$wanted" ] || continue
            wanted=${wanted//_/-}
            for language in "${available[@]}"; do
                local spelled=${language//_/-}
                if [ "${spelled,,}" = "${wanted,,}" ]; then
                    echo "$language"
                    return 0
                fi
            done
        done
    done
}

# The language the system asks for, as the game reads it: each entry of
# LANGUAGE (colon-separated), then the first of LC_ALL, LC_MESSAGES and
# LANG that is set; "en_GB.UTF-8" asks for "en_GB", "C" and "POSIX" for
# nothing. Czech when none names a language the scripts speak.
kvelbar_system_language() {
    local entries=() asked=() entry name
    IFS=: read -r -a entries <<<"${LANGUAGE:-}"
    for name in LC_ALL LC_MESSAGES LANG; do
        if [ -n "${!name:-}" ]; then
            entries+=("${!name}")
            break
        fi
    done
    for entry in "${entries[@]}"; do
        entry=${entry%%.*}
        entry=${entry%%@*}
        entry=${entry#"${entry%%[![:space:]]*}"}
        entry=${entry%"${entry##*[![:space:]]}"}
        case $entry in "" | C | POSIX) ;; *) asked+=("$entry") ;; esac
    done
    local chosen
    chosen=$(kvelbar_choose_language cs en -- "${asked[@]}")
    echo "${chosen:-cs}"
}

# The language the scripts speak: the system's, or the one a command line
# for the game asks for (-l, --language, as the game reads them) when it
# names one they speak.
#   kvelbar_use_language [GAME ARGUMENTS...]
kvelbar_use_language() {
    kvelbar_language=$(kvelbar_system_language)
    local named=""
    while [ $# -gt 0 ]; do
        case $1 in
        -l | --language)
            named=${2:-}
            [ $# -lt 2 ] || shift
            ;;
        --language=*) named=${1#--language=} ;;
        esac
        shift
    done
    named=$(kvelbar_choose_language cs en -- "$named")
    kvelbar_language=${named:-$kvelbar_language}
}

# Says the text of the language the scripts speak: the Czech or the English.
#   kvelbar_text CZECH ENGLISH
kvelbar_text() {
    if [ "${kvelbar_language:-cs}" = en ]; then echo "$2"; else echo "$1"; fi
}
