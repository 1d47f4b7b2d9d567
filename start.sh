#!/usr/bin/env bash
# Builds when needed, refreshes the programs and help files in the working folder, starts taxdesk.
# The working folder (default ~/taxdesk, or the folder given as the first argument) keeps the
# user's returns: only the program and help files are replaced there.
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
work="${1:-$HOME/taxdesk}"
"$src/scripts/install-packages.sh"
cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$src/build" --target taxdesk annex hardcpy help_files >/dev/null
mkdir -p "$work"
# A child program left under its running name by an interrupted session is replaced too.
rm -f "$work/annex.exe" "$work/hardcpy.exe"
for f in "$src/build/run/"*; do
  cp -f "$f" "$work/"
done
cd "$work"
exec ./taxdesk
