#!/usr/bin/env bash
# A child program draws on the screen its parent left, gets the keys typed before it started,
# neither sets up nor restores the terminal; the parent takes it back and sends only what changed
# after it, or repaints after a child that was killed.
source "$(dirname "$0")/lib.sh"
e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" pcprobe
cp "$TAXDESK_TOOLS/pcprobe" pcchild
e2e_start_shell 'stty -g > stty.before; ./pcprobe; stty -g > stty.after; printf "SHELL AFTER\n"'
e2e_wait "READY"
e2e_expect_screen "PARENT SCREEN ┌─┐ box"

e2e_type "rz"   # z is typed before the child can have started
e2e_wait "CHILD READY"
e2e_expect_screen "PARENT SCREEN ┌─┐ box"
e2e_expect_screen "CHILD DRAWS HERE"
e2e_wait "key: 7A"
[ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on}')" = 1 ] || e2e_fail "alternate screen off in the child"
e2e_keys Up
e2e_wait "key: 00 48"
e2e_tmux pipe-pane -t "$E2E_TARGET" -o "cat > $E2E_DIR/sent.bin"
e2e_keys q   # the child ends
e2e_wait "BACK FROM CHILD 0"
e2e_expect_screen "CHILD DRAWS HERE"   # the parent goes on with the screen the child left
sleep 0.3
e2e_tmux pipe-pane -t "$E2E_TARGET"
# Only what changed went out: the child's last key, then the parent's line (no repaint).
grep -qF $'\e[2J' sent.bin && e2e_fail "the screen was repainted after the child"
[ "$(stat -c %s sent.bin)" -le 80 ] || e2e_fail "$(stat -c %s sent.bin) bytes sent for two changed lines"
grep -qF $'\e[5HBACK FROM CHILD 0' sent.bin || e2e_fail "the parent's line was not sent"
[ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on}')" = 1 ] || e2e_fail "the child restored the terminal"
e2e_keys Down
e2e_wait "key: 00 50"   # raw mode back in the parent
e2e_keys q
e2e_wait "SHELL AFTER"
cmp -s stty.before stty.after || e2e_fail "stty settings differ after the session"
e2e_cleanup

# A child killed before its end may have left anything on the terminal: the parent repaints.
e2e_setup
cp "$TAXDESK_TOOLS/pcprobe" pcprobe
cp "$TAXDESK_TOOLS/pcprobe" pcchild
e2e_start ./pcprobe
e2e_wait "READY"
e2e_type "r"
e2e_wait "CHILD READY"
e2e_tmux pipe-pane -t "$E2E_TARGET" -o "cat > $E2E_DIR/sent.bin"
kill -KILL "$(cat pcchild.pid)"
e2e_wait "BACK FROM CHILD 0"
sleep 0.3
e2e_tmux pipe-pane -t "$E2E_TARGET"
grep -qF $'\e[2J' sent.bin || e2e_fail "no repaint after a killed child"
e2e_expect_screen "PARENT SCREEN ┌─┐ box"
e2e_keys q
e2e_wait_exit
e2e_pass
