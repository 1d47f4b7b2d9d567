#!/usr/bin/env bash
# The end-to-end tests set the locale they expect: the ones that read UTF-8 frames off the screen
# pass whatever locale the caller has (none at all, or one without UTF-8).
here="$(cd "$(dirname "$0")" && pwd)"
for t in test_screendemo.sh test_terminal_child.sh; do
  for caller in "env -u LANG -u LC_ALL -u LC_CTYPE" "env -u LANG LC_ALL=C" "env -u LC_ALL LANG=xx_YY.UTF-8"; do
    $caller bash "$here/$t" >/dev/null 2>&1 || { echo "FAIL: $t under '$caller'" >&2; exit 1; }
  done
done
exit 0
