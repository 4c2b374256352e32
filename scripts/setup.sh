#!/usr/bin/env bash
# Installs the build dependencies on Debian 12 when any is missing. Quick when all are present.
set -euo pipefail
packages=(build-essential cmake ninja-build ccache qtbase5-dev libqt5opengl5-dev qt5keychain-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-croscore
          libcurl4-openssl-dev python3-pyftpdlib chromium
          xvfb xauth libgl1-mesa-dri)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
