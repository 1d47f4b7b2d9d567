#!/usr/bin/env bash
# A child program draws on the screen its parent left, gets the keys typed before it started,
# neither sets up nor restores the terminal; the parent takes it back and repaints.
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
e2e_keys q   # the child ends
e2e_wait "BACK FROM CHILD 0"
e2e_expect_screen "CHILD DRAWS HERE"   # the parent goes on with the screen the child left
[ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on}')" = 1 ] || e2e_fail "the child restored the terminal"
e2e_keys Down
e2e_wait "key: 00 50"   # raw mode back in the parent
e2e_keys q
e2e_wait "SHELL AFTER"
cmp -s stty.before stty.after || e2e_fail "stty settings differ after the session"
e2e_pass
