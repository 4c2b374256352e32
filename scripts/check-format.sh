#!/usr/bin/env bash
# Fails, listing the files, when clang-format --dry-run --Werror finds any tracked C++ source unformatted.
set -euo pipefail
exec bash "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/format.sh" --check
