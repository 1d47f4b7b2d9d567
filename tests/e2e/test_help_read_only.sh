#!/usr/bin/env bash
# A help file that cannot be written is shown all the same: a read-only ln1040.hlp (the program
# runs as a user that permissions bind: as root, the nobody user through setpriv), and the help
# files of a folder mounted read-only (where the machine allows the mount).
source "$(dirname "$0")/lib.sh"
e2e_setup

as_user=""
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIP: no setpriv to run as a user that permissions bind"; e2e_pass; }
  chmod 755 "$E2E_DIR"
  chown -R 65534:65534 "$E2E_DIR"
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi

# line_help: the line help of line 7 on page 2, then closed again.
line_help() {
  e2e_wait "For year Jan1-Dec31, 1992"
  e2e_keys NPage NPage M-h
  e2e_wait "LINE 7  WAGES, SALARIES, TIPS, ETC."
  e2e_expect_screen "1040 Lines Help      <ESC> to Exit"
  e2e_keys Escape
  e2e_wait_gone "1040 Lines Help"
  e2e_leave
  e2e_tmux kill-server >/dev/null 2>&1 || true
}

# 1. A read-only help file.
chmod 444 ln1040.hlp
e2e_start_shell "cd $(printf %q "$E2E_DIR") && ${as_user:-env} ./taxdesk"
line_help
chmod 644 ln1040.hlp

# 2. A folder mounted read-only: nothing in it can be written, by any user.
ro="$E2E_DIR/ro"
mkdir -p "$E2E_DIR/files" "$ro"
cp -a "$E2E_DIR"/*.hlp "$E2E_DIR"/taxdesk "$E2E_DIR"/*.chd "$E2E_DIR/files"/
if [ "$(id -u)" = 0 ] && mount --bind "$E2E_DIR/files" "$ro" 2>/dev/null; then
  trap 'umount -l "$ro" 2>/dev/null; e2e_cleanup' EXIT
  if mount -o remount,ro,bind "$ro" 2>/dev/null && ! touch "$ro/probe" 2>/dev/null; then
    e2e_start_shell "cd $(printf %q "$ro") && ./taxdesk"
    line_help
    echo "checked: read-only folder"
  else
    echo "SKIP: no read-only mount here"
  fi
  umount -l "$ro"   # lazily: the killed panes may be in it a moment longer
  trap e2e_cleanup EXIT
else
  echo "SKIP: no read-only mount here"
fi
e2e_pass
