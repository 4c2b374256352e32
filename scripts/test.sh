#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test headless,
# then builds again with AddressSanitizer + UndefinedBehaviorSanitizer into build-asan/ (or
# $VKR_BUILD_DIR-asan) and runs every test there but the "heavy" ones (the large world's runs, too
# slow instrumented) and the screenshot galleries (they only photograph screens the widget tests
# already build, at a minute and more each instrumented), and last checks the formatting.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VKR_BUILD_DIR:-$root/build}"
asan="$build-asan"
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
failed=()

"$root/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 600 ||
  failed+=("tests in $build")

VKR_BUILD_DIR="$asan" VKR_SANITIZE=1 "$root/scripts/build.sh"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$asan" --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 600 -LE heavy -E 'Gallery\.' ||
  failed+=("sanitizer tests in $asan")

bash "$root/scripts/check-format.sh" || failed+=("formatting")

if [ ${#failed[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
