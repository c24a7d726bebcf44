#!/usr/bin/env bash
# Installs what is missing, builds every program into build/bin and runs the tests. The arguments go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/packages.sh

install_packages "${BUILD_PACKAGES[@]}"
cmake --preset default
cmake --build --preset default
ctest --preset default --parallel "$(nproc)" "$@"
