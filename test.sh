#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite headless.
# Extra arguments go to CMake, e.g. -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
kvelbar_install_missing "${kvelbar_packages[@]}" "${kvelbar_web_packages[@]}" "${kvelbar_test_packages[@]}"
kvelbar_install_node_packages
kvelbar_build "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${KVELBAR_BUILD_DIR:-build}" --output-on-failure --timeout 300
