#!/usr/bin/env bash
# Configures and builds into build/ (or $VKR_BUILD_DIR). Extra arguments go to the build tool.
# VKR_SANITIZE=1 makes it an AddressSanitizer + UndefinedBehaviorSanitizer build without benchmarks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VKR_BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velkora2-ccache}"
options=(-DVKR_WERROR=ON)
[ -f "$build/CMakeCache.txt" ] || options+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${VKR_SANITIZE:-0}" = 1 ]; then
  # -O1 and line tables only compile a third faster than -O2 -g; reports still name file and line.
  options+=(-DVKR_SANITIZE=ON -DVKR_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
else
  options+=(-DVKR_SANITIZE=OFF)
fi
# Configured on every run so that the options also reach an existing cache; it takes well under a second.
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" "$@"
