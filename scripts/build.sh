#!/usr/bin/env bash
# Configures and builds Tallybook into build/ (Release with assertions, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYBOOK_WERROR=ON >/dev/null
cmake --build build -j2
