#!/usr/bin/env bash
# Sets up what is missing, builds everything, and runs the test suite
# headless, the tests side by side (as many at once as the machine has
# cores, or CTEST_PARALLEL_LEVEL), each on its own display, buses and ports.
#   ./test.sh [-DNAME=VALUE...] [CTEST OPTIONS...]
# Options of the form -DNAME=VALUE go to CMake (-DCMAKE_COMPILE_WARNING_AS_ERROR=ON),
# all others to CTest: a label (-L unit, the quick loop; -LE "system|web"),
# tests by name (-R screenreader), a count of runs (--repeat until-fail:10), -j N.
set -euo pipefail
cd "$(dirname "$0")"
cmake_options=()
ctest_options=()
for argument in "$@"; do
    case $argument in
    -D?*) cmake_options+=("$argument") ;;
    *) ctest_options+=("$argument") ;;
    esac
done
source tools/setup.sh
kvelbar_install_missing "${kvelbar_packages[@]}" "${kvelbar_web_packages[@]}" "${kvelbar_test_packages[@]}"
kvelbar_install_node_packages
kvelbar_build "${cmake_options[@]}"
export QT_QPA_PLATFORM=offscreen
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
ctest --test-dir "$kvelbar_build_dir" --output-on-failure --timeout 300 "${ctest_options[@]}"
