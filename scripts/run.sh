#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tallybook and runs it; extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/src/app/tallybook "$@"
