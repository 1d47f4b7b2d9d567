#!/usr/bin/env bash
# Saving into a full folder or a read-only folder loses nothing: the saved return stays as it was
# and the return on screen keeps its name. Each part runs where the machine allows it (a small
# tmpfs needs root; a read-only folder needs a user that permissions bind).
source "$(dirname "$0")/lib.sh"
e2e_setup

run="$E2E_DIR"
ran=0

# ---- A full folder: a 64 KiB tmpfs filled up after the first save ----------------------------
full="$E2E_DIR/full"
mkdir -p "$full"
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  trap 'umount -l "$full" 2>/dev/null; e2e_cleanup' EXIT
  e2e_start_shell "cd $(printf %q "$full") && $(printf %q "$run/taxdesk")"
  e2e_wait "FILE: NEW.X92"
  e2e_taxpayer Down "ANN"
  e2e_save "smith"
  e2e_wait "FILE: SMITH.X92"
  cp "$full/SMITH.X92" "$E2E_DIR/saved.bin"
  dd if=/dev/zero of="$full/filler" bs=1k 2>/dev/null || true
  # A different return under a new name, then over the old one: refused, nothing lost.
  e2e_keys Up
  e2e_type "BOB"; e2e_keys Enter
  e2e_save "jones"
  e2e_wait "Insufficient disk space.  Data may be lost."
  e2e_keys Space
  e2e_wait_gone "Insufficient disk space"
  e2e_expect_screen "FILE: SMITH.X92"
  [ -e "$full/JONES.X92" ] && e2e_fail "JONES.X92 written into a full folder"
  e2e_save "smith"
  e2e_wait "File Exists. Overwrite?<Y/N>"
  e2e_keys y
  e2e_wait "Insufficient disk space.  Data may be lost."
  e2e_keys Space
  e2e_wait_gone "Insufficient disk space"
  cmp -s "$full/SMITH.X92" "$E2E_DIR/saved.bin" || e2e_fail "SMITH.X92 changed in a full folder"
  ls "$full" | grep -q '\$' && e2e_fail "temporary files left: $(ls "$full")"
  e2e_leave
  e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
  rm -f "$full/filler"
  umount -l "$full"   # lazily: the killed panes may be in it a moment longer
  trap e2e_cleanup EXIT
  ran=$((ran + 1)); echo "checked: full folder"
fi

# ---- A read-only folder ------------------------------------------------------------------------
ro="$E2E_DIR/ro"
mkdir -p "$ro"
as_user=""
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null; then
    chown 65534:65534 "$ro"
    chmod 755 "$E2E_DIR"
    as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
  fi
else
  as_user="env"
fi
if [ -n "$as_user" ]; then
  e2e_start_shell "cd $(printf %q "$ro") && $as_user $(printf %q "$run/taxdesk")"
  e2e_wait "FILE: NEW.X92"
  e2e_taxpayer Down "ANN"
  e2e_save "smith"
  e2e_wait "FILE: SMITH.X92"
  cp "$ro/SMITH.X92" "$E2E_DIR/saved.bin"
  chmod 555 "$ro"
  e2e_keys Up
  e2e_type "BOB"; e2e_keys Enter
  e2e_save "smith"
  e2e_wait "File Exists. Overwrite?<Y/N>"
  e2e_keys y
  e2e_wait "Bad File Name. Try Again."
  e2e_keys Space
  e2e_wait_gone "Bad File Name"
  e2e_wait "Save a file"   # the command menu stays open for another try
  e2e_keys Escape
  e2e_wait_gone "Save a file"
  e2e_expect_screen "FILE: SMITH.X92"
  cmp -s "$ro/SMITH.X92" "$E2E_DIR/saved.bin" || e2e_fail "SMITH.X92 changed in a read-only folder"
  e2e_leave
  e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
  chmod 755 "$ro"
  ran=$((ran + 1)); echo "checked: read-only folder"
fi

[ "$ran" -gt 0 ] || echo "SKIP: neither a small tmpfs nor a read-only folder is possible here"
e2e_pass
