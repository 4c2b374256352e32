#!/usr/bin/env bash
# Rewrites every tracked C++ source in place with clang-format and the style in .clang-format.
# With --check it changes nothing, lists the files that would change and fails if there are any.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
check=0
[ "${1:-}" = --check ] && check=1
cf="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$cf" ]; then
  echo "clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
  mapfile -d '' listed < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' listed < <(find . \( -path './build*' -o -path ./.git \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
files=()
for f in "${listed[@]}"; do
  [ -f "$f" ] && files+=("$f")  # a tracked file may be moved away in the work tree
done
if [ ${#files[@]} -eq 0 ]; then
  echo "no C++ sources found" >&2
  exit 2
fi
if [ "$check" = 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 8 -P "$(nproc)" "$cf" -i
  exit 0
fi
# clang-format starts slowly, so each run takes a batch of files and writes its own log;
# the names of the files that would change come from the violation lines.
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
export logs
status=0
printf '%s\0' "${files[@]}" |
  xargs -0 -r -n 32 -P "$(nproc)" bash -c 'exec "$0" --dry-run --Werror "$@" 2>"$(mktemp -p "$logs")"' "$cf" ||
  status=$?
mapfile -t bad < <(cat "$logs"/* | sed -nE 's/^(.*):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  echo "clang-format would change ${#bad[@]} of ${#files[@]} files (scripts/format.sh rewrites them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
if [ "$status" != 0 ]; then
  cat "$logs"/* | sed -n 1,20p >&2
  exit 1
fi
echo "clang-format: all ${#files[@]} files are formatted"
