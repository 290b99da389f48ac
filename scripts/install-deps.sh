#!/usr/bin/env bash
# Installs the Debian packages Tallybook builds and tests with (idempotent, non-interactive).
set -euo pipefail
# ofx (libofx's ofxdump), libfinance-qif-perl and python3 read the export files back in the tests;
# xvfb, xdotool and libx11-dev run the program in a real X window with real key presses.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsodium-dev nlohmann-json3-dev
          libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          ofx libfinance-qif-perl python3 xvfb xdotool libx11-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
fi
