#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. The arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/packages.sh"

install_packages "${BUILD_PACKAGES[@]}"
(
    cd "$root"
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build --preset default --target solvira
) >&2
exec "$root/build/bin/solvira" "$@"
