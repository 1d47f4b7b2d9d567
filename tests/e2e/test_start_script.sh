#!/usr/bin/env bash
# ./start.sh as a newcomer meets it, on a checkout of its own (start.sh and its scripts, the built
# programs in build/run, a cmake that has nothing to build, every package present):
# - without an argument, with the checkout itself at ~/taxdesk, the system runs in a folder outside
#   the checkout, and a normal end (Esc, y) ends start.sh with 0; another status is passed on;
# - a working folder that is the checkout or lies inside it is refused in one line, nothing made;
# - a folder in use by a running system is refused with the program's own line before anything
#   there is touched (not even the child program under its running name);
# - the packages: start.sh installs what building and running need, test.sh the rest too, and the
#   README names each.
source "$(dirname "$0")/lib.sh"
repo="$(cd "$(dirname "$0")/../.." && pwd -P)"
e2e_setup
top=$(pwd -P)

home="$top/home"
co="$home/taxdesk"
mkdir -p "$co/scripts" "$co/build/run" "$top/bin"
cp "$repo/start.sh" "$co/"
cp "$repo/scripts/install-packages.sh" "$co/scripts/"
cp -a "$TAXDESK_RUN"/. "$co/build/run/"
printf '#!/bin/sh\nexit 0\n' > "$top/bin/cmake"
printf '#!/bin/sh\nexit 0\n' > "$top/bin/dpkg"
chmod +x "$top/bin/cmake" "$top/bin/dpkg"
export PATH="$top/bin:$PATH"

# A listing of a folder's files with their sizes, times and contents.
snapshot() { (cd "$1" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }

# The default folder.
before_co=$(snapshot "$co")
e2e_start_shell "HOME=$(printf '%q' "$home") $(printf '%q' "$co/start.sh")"
e2e_wait "For year Jan1-Dec31, 1992"
[ "$(snapshot "$co")" = "$before_co" ] || e2e_fail "start.sh wrote into the checkout"
# The folder the system runs in: the current folder of the taxdesk process under the pane (the
# processes' parents read from /proc, as a minimal system has no pgrep).
children() {
  local s pid comm state ppid rest
  for s in /proc/[0-9]*/stat; do
    read -r pid comm state ppid rest < "$s" 2>/dev/null && [ "$ppid" = "$1" ] && echo "$pid"
  done
}
running_folder() {
  local p pids
  pids=$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{pane_pid}')
  while [ -n "$pids" ]; do
    for p in $pids; do
      [ "$(cat "/proc/$p/comm" 2>/dev/null)" = taxdesk ] && { readlink "/proc/$p/cwd"; return; }
    done
    pids=$(for p in $pids; do children "$p"; done)
  done
}
work=$(running_folder)
case "$work" in
  "" | "$co" | "$co"/*) e2e_fail "the system runs in the checkout or nowhere: '$work'" ;;
esac
# The running system holds the folder itself; no lock file is left in it.
rc=0
flock -n -E 75 "$work" true || rc=$?
[ "$rc" = 75 ] || e2e_fail "the working folder $work is not held while the system runs"
[ -e "$work/taxdesk.lock" ] && e2e_fail "a lock file was written into the working folder $work"
e2e_leave
[ "$E2E_STATUS" = 0 ] || e2e_fail "a normal end left start.sh with status $E2E_STATUS"
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true

# Another status is passed on: a terminal the program refuses ends it with 1.
status=0
TERM=dumb "$co/start.sh" "$work" 2>"$top/dumb.err" </dev/null || status=$?
[ "$status" = 1 ] || e2e_fail "start.sh ended with $status after the program refused the terminal"

# The checkout and folders inside it, also through a link, as the working folder.
ln -s "$co" "$top/link"
for folder in "$co" "$co/returns" "$co/build/run" "$top/link" "$top/link/returns/1992"; do
  status=0
  "$co/start.sh" "$folder" 2>"$top/co.err" </dev/null || status=$?
  [ "$status" != 0 ] || e2e_fail "start.sh took the folder $folder in the checkout"
  [ "$(wc -l < "$top/co.err")" = 1 ] || e2e_fail "not one line for $folder: $(cat "$top/co.err")"
  grep -q "checkout" "$top/co.err" || e2e_fail "the refusal of $folder does not say why: $(cat "$top/co.err")"
  [ "$(snapshot "$co")" = "$before_co" ] || e2e_fail "start.sh $folder touched the checkout"
done

# A folder in use: the first system runs there, its child program under its running name.
e2e_start_shell "$(printf '%q' "$co/start.sh") $(printf '%q' "$work")"
e2e_wait "For year Jan1-Dec31, 1992"
printf 'running child' > "$work/annex.exe"
touch -d '2000-01-01' "$work"/*
before=$(snapshot "$work")
status=0
"$co/start.sh" "$work" 2>"$top/second.err" </dev/null || status=$?
[ "$status" != 0 ] || e2e_fail "a second start.sh in the folder in use ended with 0"
[ "$(snapshot "$work")" = "$before" ] || e2e_fail "a second start.sh touched the folder in use"
status=0
(cd "$work" && TERM=screen ./taxdesk) 2>"$top/program.err" </dev/null || status=$?
[ "$status" != 0 ] || e2e_fail "the program itself was not refused"
[ "$(cat "$top/second.err")" = "$(cat "$top/program.err")" ] ||
  e2e_fail "start.sh said '$(cat "$top/second.err")', the program '$(cat "$top/program.err")'"
[ "$(wc -l < "$top/second.err")" = 1 ] || e2e_fail "not one line: $(cat "$top/second.err")"
rm -f "$work/annex.exe"
e2e_leave
[ "$E2E_STATUS" = 0 ] || e2e_fail "the first system's start.sh ended with $E2E_STATUS"

# The packages, on a machine that has none of them, as a user without sudo.
mkdir "$top/bare"
printf '#!/bin/sh\nexit 1\n' > "$top/bare/dpkg"
printf '#!/bin/sh\necho 1000\n' > "$top/bare/id"
chmod +x "$top/bare/dpkg" "$top/bare/id"
bash=$(command -v bash)
# The names the install script asks for with the argument start.sh or test.sh gives it.
asked() {
  local caller="$1" mode
  mode=$(grep -o 'install-packages\.sh"\? [a-z]*' "$repo/$caller" | head -1 | awk '{print $2}')
  PATH="$top/bare" "$bash" "$repo/scripts/install-packages.sh" $mode 2>&1 >/dev/null |
    sed -n 's/^Missing packages: \([^.]*\)\..*/\1/p'
}
run=$(asked start.sh)
all=$(asked test.sh)
[ -n "$run" ] && [ -n "$all" ] || e2e_fail "no package list: '$run' '$all'"
for p in cmake g++ ninja-build libgtest-dev libgmock-dev; do
  grep -qw -- "$p" <<<"$run" || e2e_fail "start.sh does not install $p: $run"
done
for p in clang-14 libclang-rt-14-dev tmux libbenchmark-dev; do
  grep -qw -- "$p" <<<"$run" && e2e_fail "start.sh installs $p, which running does not need: $run"
  grep -qw -- "$p" <<<"$all" || e2e_fail "test.sh does not install $p: $all"
done
for p in $run; do grep -qw -- "$p" <<<"$all" || e2e_fail "test.sh does not install $p: $all"; done
# The README's Start section names what start.sh installs, its Test section the rest.
section() { sed -n "/^## $1\$/,/^## /p" "$repo/README.md"; }
for p in $run; do section Start | grep -qF -- "$p" || e2e_fail "the README's Start section lacks $p"; done
for p in $all; do
  grep -qw -- "$p" <<<"$run" && continue
  section Test | grep -qF -- "$p" || e2e_fail "the README's Test section lacks $p"
  section Start | grep -qF -- "$p" && e2e_fail "the README's Start section names $p"
done
e2e_pass
