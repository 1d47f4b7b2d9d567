#!/usr/bin/env bash
# Builds when needed, refreshes the programs and help files in the working folder and starts
# taxdesk there; ends with 0 when the system ended normally, else with the program's status.
# The working folder (the first argument; ~/taxdesk by default, ~/taxdesk-work when the checkout
# itself is ~/taxdesk) keeps the user's returns: only the program and help files are replaced
# there. It is never the checkout or a folder inside it. A folder in use by a running system is
# refused, with the program's own line, before anything is built or touched.
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd -P)"

# 0 when the folder (made or not yet) is the checkout or lies inside it.
in_checkout() {
  local p
  p="$(realpath -m -- "$1")"
  [ "$p" = "$src" ] || [ "${p#"$src"/}" != "$p" ]
}

if [ $# -ge 1 ]; then
  work="$1"
else
  work="$HOME/taxdesk"
  in_checkout "$work" && work="$HOME/taxdesk-work"
fi
if in_checkout "$work"; then
  echo "The folder $(realpath -m -- "$work") is in the taxdesk checkout $src; give a working folder outside it: $0 FOLDER" >&2
  exit 1
fi

# The running system holds an exclusive flock on its folder itself (its child programs with
# it). flock exits with 75 when another holds it.
refuse_in_use() {
  echo "The folder $(cd "$work" && pwd -P) is in use by another taxdesk." >&2
  exit 1
}
if [ -d "$work" ]; then
  rc=0
  flock -n -E 75 "$work" true 2>/dev/null || rc=$?
  [ "$rc" = 75 ] && refuse_in_use
fi

# Installs what is missing, builds (the build tool's progress shows) and copies the programs and
# help files into the working folder, with build/ held all along: another ./start.sh or ./test.sh
# of the checkout waits meanwhile, and no copy is taken while they are rebuilt.
refresh() {
  "$src/scripts/install-packages.sh" run
  build_configure "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$src/build" --target taxdesk annex hardcpy help_files
  mkdir -p "$work"

  # The working folder's lock is held while the files are replaced, so that no system starts
  # there meanwhile, and given back just before the program takes it.
  exec 8<"$work"
  rc=0
  flock -n -E 75 8 || rc=$?
  [ "$rc" = 75 ] && refuse_in_use
  # A child program left under its running name by an interrupted session is replaced too.
  rm -f "$work/annex.exe" "$work/hardcpy.exe"
  for f in "$src/build/run/"*; do
    cp -f "$f" "$work/"
  done
  exec 8<&-
}
source "$src/scripts/build-lib.sh"
build_locked "$src/build" refresh

cd "$work"
status=0
./taxdesk || status=$?
# 121 is the program's own status after a normal end.
[ "$status" = 121 ] && status=0
exit "$status"
