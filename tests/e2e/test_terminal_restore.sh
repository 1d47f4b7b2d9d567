#!/usr/bin/env bash
# The terminal is given back as it was found (stty settings, main screen, cursor) after a normal
# exit, pc_exit, Ctrl-C at a key read, SIGTERM, SIGHUP and a fatal signal.
source "$(dirname "$0")/lib.sh"

check_end() {   # $1 what ends it, $2 the expected exit status
  e2e_setup
  cp "$TAXDESK_TOOLS/pcprobe" .
  e2e_start_shell 'ulimit -c 0; stty -g > stty.before; printf "MAIN SCREEN LINE\n"; ./pcprobe; echo $? > status; stty -g > stty.after; printf "SHELL AFTER\n"'
  e2e_wait "READY"
  e2e_expect_screen "PARENT SCREEN"
  e2e_screen | grep -qF "MAIN SCREEN LINE" && e2e_fail "$1: not on the alternate screen"
  [ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on}')" = 1 ] || e2e_fail "$1: alternate screen off"
  case "$1" in
    quit) e2e_keys q ;;
    pc_exit) e2e_keys x ;;
    ctrl-c) e2e_keys C-c ;;
    sigterm) kill -TERM "$(cat pcprobe.pid)" ;;
    sighup) kill -HUP "$(cat pcprobe.pid)" ;;
    sigsegv) kill -SEGV "$(cat pcprobe.pid)" ;;
  esac
  e2e_wait "SHELL AFTER"
  [ "$(cat status)" = "$2" ] || e2e_fail "$1: status $(cat status), expected $2"
  cmp -s stty.before stty.after || e2e_fail "$1: stty settings differ: $(cat stty.before) / $(cat stty.after)"
  e2e_expect_screen "MAIN SCREEN LINE"
  e2e_screen | grep -qF "PARENT SCREEN" && e2e_fail "$1: the program's screen is left on the main screen"
  [ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on}')" = 0 ] || e2e_fail "$1: still on the alternate screen"
  [ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{cursor_flag}')" = 1 ] || e2e_fail "$1: cursor left hidden"
  e2e_cleanup
  echo "ok: $1"
}

check_end quit 0
check_end pc_exit 5
check_end ctrl-c 130
check_end sigterm 143
check_end sighup 129
check_end sigsegv 139
e2e_pass
