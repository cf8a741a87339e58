#!/usr/bin/env bash
# Lints the web edition's JavaScript (the page, its build, its tests, its
# benchmark and the tools') with ESLint, by the rules in
# tools/lint/eslint.config.mjs, and checks its layout with Prettier, by
# .prettierrc.json (`tools/lint/node_modules/.bin/prettier --write FILE`
# lays a file out so); both come from npm, pinned by
# tools/lint/package-lock.json, and are installed when missing. Any error,
# warning or file laid out otherwise fails. .ci/run runs it beside the C++
# format check.
#   tools/lint.sh [ESLINT OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
kvelbar_install_node_packages tools/lint
tools/lint/node_modules/.bin/eslint --config tools/lint/eslint.config.mjs --max-warnings 0 "$@" \
    web tests/web testing/web bench/web tools
tools/lint/node_modules/.bin/prettier --check --log-level warn \
    "web/**/*.{js,mjs}" "tests/web/**/*.mjs" "testing/web/**/*.mjs" "bench/web/**/*.mjs" "tools/**/*.mjs"
