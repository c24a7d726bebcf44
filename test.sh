#!/usr/bin/env bash
# Installs what is missing, builds every program into build/bin and runs the tests. The arguments go to ctest.
# With --firebase first, it runs the cloud tests against local emulators instead (see docs/firebase.md).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/packages.sh

install_packages "${BUILD_PACKAGES[@]}"
cmake --preset default
cmake --build --preset default
if [ "${1:-}" = --firebase ]; then
    exec tools/firebase/run.sh build/bin/solvira-tests --gtest_filter='*/Firebase' "${@:2}"
fi
ctest --preset default --parallel "$(nproc)" "$@"
