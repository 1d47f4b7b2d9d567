#!/usr/bin/env bash
# Fails when a C++ source file is not laid out as .clang-format says, naming the files;
# with --fix, lays them out so.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null 2>&1 || format=clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ "${1:-}" = --fix ]; then
  "$format" -i --style=file "${files[@]}"
  exit 0
fi
# The files are checked side by side, one process for each processor, a few files at a time; the
# names come back sorted, as git lists them.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -n 8 -P "$(nproc)" sh -c 'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$format" |
  LC_ALL=C sort)
if [ ${#bad[@]} -ne 0 ]; then
  echo "format: not laid out as .clang-format says (scripts/check-format.sh --fix): ${bad[*]}" >&2
  exit 1
fi
echo "format: every source file is laid out as .clang-format says"
