#!/usr/bin/env bash
# Runs a command while local stand-ins for Firebase listen on loopback, under the rules of firebase/.
# The command finds a settings file for them in SOLVIRA_FIREBASE_SETTINGS.
#
#   tools/firebase/run.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

missing() {
    echo "The Firebase tests cannot run: $1" >&2
    exit 1
}

command -v npm >/dev/null && node -e 'process.exit(+(parseInt(process.versions.node) < 20))' ||
    missing "they need Node.js 20 or later, with npm."
command -v java >/dev/null || missing "they need Java 17 or later (Debian: default-jre-headless)."

: "${FIRESTORE_EMULATOR_JAR:=$(dpkg -L google-cloud-cli-firestore-emulator 2>/dev/null | grep -m1 '\.jar$' || true)}"
[ -f "$FIRESTORE_EMULATOR_JAR" ] ||
    missing "Google's Firestore emulator is missing. Install Google's package google-cloud-cli-firestore-emulator
(it is not in Debian's archive), or name its jar in FIRESTORE_EMULATOR_JAR."

if ! cmp -s "$here/package-lock.json" "$here/node_modules/.installed"; then
    echo "Installing the emulators into $here/node_modules"
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error) || missing "npm could not install the emulators."
    cp "$here/package-lock.json" "$here/node_modules/.installed"
fi

export FIRESTORE_EMULATOR_JAR
exec node "$here/main.js" "$@"
