#!/usr/bin/env bash
# The set-up's installing, against stubs of apt-get, dpkg-query and sudo on
# a PATH of its own: a failing apt-get fails kvelbar_install_missing and
# shows what apt-get said; a working one leaves it quiet and successful.
set -euo pipefail
setup="$(cd "$(dirname "$0")/.." && pwd)/tools/setup.sh"
stubs=$(mktemp -d "${TMPDIR:-/tmp}/kvelbar2-setup.XXXXXX")
trap 'rm -rf "$stubs"' EXIT

stub() { # name, body
    printf '#!/bin/sh\n%s\n' "$2" >"$stubs/$1"
    chmod +x "$stubs/$1"
}
stub dpkg-query 'exit 1'         # nothing is installed
stub sudo 'exec "$@"'
stub id 'echo 1000'              # not root: the install goes through sudo

install() { # apt-get's exit status for "install"; prints the function's status
    stub apt-get "case \" \$* \" in *' install '*) echo 'E: Unable to locate package kvelbar-missing'; exit $1;; esac"
    local status=0
    PATH="$stubs:$PATH" bash -c 'source "$1" && kvelbar_install_missing kvelbar-missing' _ "$setup" \
        >"$stubs/out" 2>"$stubs/err" || status=$?
    echo "$status"
}

failed=0
check() { # what, condition...
    local what=$1
    shift
    if ! "$@"; then
        echo "FAIL: $what" >&2
        echo "--- its output:" >&2
        cat "$stubs/out" "$stubs/err" >&2
        failed=1
    fi
}

status=$(install 100)
check "a failing apt-get fails the set-up (status $status)" test "$status" -ne 0
check "the failure shows what apt-get said" grep -q 'Unable to locate package kvelbar-missing' "$stubs/err"

status=$(install 0)
check "a working apt-get lets the set-up go on (status $status)" test "$status" -eq 0
check "a working install says nothing of apt-get's" test ! -s "$stubs/err"

exit $failed
