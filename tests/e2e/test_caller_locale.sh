#!/usr/bin/env bash
# The end-to-end tests set the locale they expect: the ones that read UTF-8 frames off the screen
# pass whatever locale the caller has (none at all, or one without UTF-8).
#   test_caller_locale.sh [TEST CALLER]: TEST (test_screendemo.sh, ...) under the CALLER's locale
#   (a name below); without arguments every test under every caller, one after another. CTest runs
#   each pair as a test of its own, side by side.
here="$(cd "$(dirname "$0")" && pwd)"
declare -A callers=(
  [none]="env -u LANG -u LC_ALL -u LC_CTYPE"
  [c]="env -u LANG LC_ALL=C"
  [uninstalled]="env -u LC_ALL LANG=xx_YY.UTF-8"
)
run() {
  local caller="${callers[$2]:-}"
  [ -n "$caller" ] || { echo "FAIL: no caller '$2'" >&2; exit 1; }
  $caller bash "$here/$1" >/dev/null 2>&1 || { echo "FAIL: $1 under '$caller'" >&2; exit 1; }
}
if [ $# -eq 2 ]; then
  run "$1" "$2"
else
  for t in test_screendemo.sh test_terminal_child.sh; do
    for c in none c uninstalled; do run "$t" "$c"; done
  done
fi
exit 0
