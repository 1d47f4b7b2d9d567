#!/usr/bin/env bash
# ./start.sh as a newcomer meets it, on a checkout of its own (start.sh and its scripts, the built
# programs in build/run, a cmake that has nothing to build, every package present):
# - without an argument, with the checkout itself at ~/taxdesk, the system runs in a folder outside
#   the checkout, and a normal end (Esc, y) ends start.sh with 0; another status is passed on;
# - a working folder that is the checkout or lies inside it is refused in one line, nothing made;
# - a folder in use by a running system is refused with the program's own line before anything
#   there is touched (not even the child program under its running name);
# - the packages: start.sh installs what building and running need, test.sh the rest too, and the
#   README names each; apt-get installs without recommended packages and shows its download and a
#   count of the packages set up, not the rest of its lines;
# - two commands at once in one checkout (start.sh or test.sh, then start.sh) build one after the
#   other, the second saying that it waits; the build's progress shows, the configuration's output
#   only when it fails, and a failing configuration or build shows its error and stops start.sh.
source "$(dirname "$0")/lib.sh"
repo="$(cd "$(dirname "$0")/../.." && pwd -P)"
e2e_setup
top=$(pwd -P)

home="$top/home"
co="$home/taxdesk"
mkdir -p "$co/scripts" "$co/fuzz" "$co/build/run" "$top/bin"
cp "$repo/start.sh" "$repo/test.sh" "$co/"
cp "$repo/scripts/"*.sh "$co/scripts/"
cp -a "$TAXDESK_RUN"/. "$co/build/run/"
# A cmake that has nothing to build: it logs "$TAG begin|end configure|build FOLDER" in cmake.log,
# prints as the real one does, waits while the file hold is there and fails when the file
# fail-configure or fail-build is.
{
  echo '#!/bin/bash'
  echo "top=$(printf '%q' "$top")"
  cat <<'CMAKE'
dir="" prev="" step=configure
for a in "$@"; do
  case "$prev" in -B) dir=$a ;; --build) dir=$a step=build ;; esac
  prev=$a
done
dir=$(realpath -m -- "$dir")
echo "${TAG:-} begin $step $dir" >> "$top/cmake.log"
if [ "$step" = build ]; then
  echo "[1/2] Building CXX object a.o"
  while [ -e "$top/hold" ]; do sleep 0.05; done
  [ -e "$top/fail-build" ] && { echo "FAILED: a.o"; echo "a.cpp:1:1: error: the build broke"; exit 1; }
  echo "[2/2] Linking CXX executable run/taxdesk"
else
  echo "-- The CXX compiler identification is GNU"
  [ -e "$top/fail-configure" ] && { echo "CMake Error: the configure broke" >&2; exit 1; }
fi
echo "${TAG:-} end $step $dir" >> "$top/cmake.log"
CMAKE
} > "$top/bin/cmake"
printf '#!/bin/sh\nexit 0\n' > "$top/bin/dpkg"
# test.sh's format check, tests and fuzz run pass at once.
printf '#!/bin/sh\nexit 0\n' > "$top/bin/ctest"
printf '#!/bin/sh\nexit 0\n' > "$co/scripts/check-format.sh"
printf '#!/bin/sh\nexit 0\n' > "$co/fuzz/run.sh"
chmod +x "$top/bin/cmake" "$top/bin/dpkg" "$top/bin/ctest" "$co/scripts/check-format.sh" "$co/fuzz/run.sh"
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
    { read -r pid comm state ppid rest < "$s"; } 2>/dev/null && [ "$ppid" = "$1" ] && echo "$pid"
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

# Two commands at once: the first holds its build (the fake cmake waits while hold is there). The
# build folder's steps in cmake.log never overlap; start.sh ends with 1 (the program refuses
# TERM=dumb) after it has refreshed its folder, test.sh with 0.
overlap() {
  awk -v d="$co/build" '$NF == d {
      if ($2 == "begin") { if (open != "") bad = 1; open = $1 } else { if (open != $1) bad = 1; open = "" }
    } END { exit !(bad || open != "") }' "$top/cmake.log"
}
for first in start.sh test.sh; do
  rm -rf "$top/work-first" "$top/work-second"
  # The outputs of the round before must not answer for this one.
  rm -f "$top/first.out" "$top/second.out"
  : > "$top/cmake.log"
  touch "$top/hold"
  TAG=first TERM=dumb "$co/$first" "$top/work-first" >"$top/first.out" 2>&1 </dev/null &
  first_pid=$!
  e2e_until 10 grep -q "^first begin build $co/build\$" "$top/cmake.log" ||
    e2e_fail "$first did not build: $(cat "$top/first.out")"
  TAG=second TERM=dumb "$co/start.sh" "$top/work-second" >"$top/second.out" 2>&1 </dev/null &
  second_pid=$!
  e2e_until 10 grep -q "waiting" "$top/second.out" ||
    e2e_fail "start.sh beside $first does not say that it waits: $(cat "$top/second.out")"
  grep -qF "Another ./start.sh or ./test.sh is building in $co/build" "$top/second.out" ||
    e2e_fail "start.sh beside $first does not say what it waits for: $(cat "$top/second.out")"
  grep -q '^second' "$top/cmake.log" && e2e_fail "start.sh built beside $first: $(cat "$top/cmake.log")"
  rm "$top/hold"
  first_status=0 second_status=0
  wait "$first_pid" || first_status=$?
  wait "$second_pid" || second_status=$?
  want=1
  [ "$first" = test.sh ] && want=0
  [ "$first_status" = "$want" ] || e2e_fail "$first ended with $first_status: $(cat "$top/first.out")"
  [ "$second_status" = 1 ] || e2e_fail "start.sh beside $first ended with $second_status: $(cat "$top/second.out")"
  [ -x "$top/work-second/taxdesk" ] || e2e_fail "start.sh beside $first refreshed no folder"
  grep -q "^second end build $co/build\$" "$top/cmake.log" || e2e_fail "start.sh beside $first did not build"
  overlap && e2e_fail "the builds overlap: $(cat "$top/cmake.log")"
  # The build's progress shows, the configuration's lines do not.
  grep -qF "[2/2] Linking" "$top/second.out" || e2e_fail "no build progress: $(cat "$top/second.out")"
  grep -qF "compiler identification" "$top/second.out" && e2e_fail "the configuration spoke: $(cat "$top/second.out")"
done

# A failing step shows its output and stops start.sh before the working folder is made.
for step in configure build; do
  touch "$top/fail-$step"
  status=0
  TERM=dumb "$co/start.sh" "$top/work-failed" >"$top/failed.out" 2>&1 </dev/null || status=$?
  rm "$top/fail-$step"
  [ "$status" != 0 ] || e2e_fail "start.sh ended with 0 after the failed $step"
  grep -qF "the $step broke" "$top/failed.out" || e2e_fail "the failed $step shows no error: $(cat "$top/failed.out")"
  [ -e "$top/work-failed" ] && e2e_fail "start.sh went on after the failed $step"
done

# The install as root: apt-get without recommended packages; of its lines the sizes, the files
# fetched and a count of the packages set up show (on a terminal the count in one line), its
# errors as they are.
mkdir "$top/root"
printf '#!/bin/sh\necho 0\n' > "$top/root/id"
printf '#!/bin/sh\nexit 1\n' > "$top/root/dpkg"
{
  echo '#!/bin/sh'
  echo "top=$(printf '%q' "$top")"
  cat <<'APT'
echo "$*" >> "$top/apt.log"
[ -e "$top/apt-fails" ] && { echo "E: Unable to locate package cmake" >&2; exit 100; }
case "$*" in *update*) printf 'Hit:1 http://deb.example bookworm InRelease\nReading package lists...\n'; exit 0 ;; esac
echo "Reading package lists..."
echo "The following NEW packages will be installed:"
echo "  cmake ninja-build"
echo "0 upgraded, 2 newly installed, 0 to remove and 0 not upgraded."
echo "Need to get 9000 kB of archives."
echo "After this operation, 40.0 MB of additional disk space will be used."
echo "Get:1 http://deb.example bookworm/main amd64 cmake amd64 3.25.1-1 [8700 kB]"
echo "Get:2 http://deb.example bookworm/main amd64 ninja-build amd64 1.11.1-1 [300 kB]"
echo "Fetched 9000 kB in 2s (4500 kB/s)"
echo "Selecting previously unselected package cmake."
echo "(Reading database ... 100 files and directories currently installed.)"
echo "Preparing to unpack .../cmake_3.25.1-1_amd64.deb ..."
echo "Unpacking cmake (3.25.1-1) ..."
echo "Setting up cmake (3.25.1-1) ..."
echo "Setting up ninja-build (1.11.1-1) ..."
echo "Processing triggers for man-db ..."
APT
} > "$top/root/apt-get"
chmod +x "$top/root/id" "$top/root/dpkg" "$top/root/apt-get"
install_as_root() { PATH="$top/root:$PATH" "$repo/scripts/install-packages.sh" run; }
status=0
install_as_root >"$top/install.out" 2>&1 </dev/null || status=$?
[ "$status" = 0 ] || e2e_fail "the install ended with $status: $(cat "$top/install.out")"
grep -w install "$top/apt.log" | grep -q -- '--no-install-recommends' ||
  e2e_fail "apt-get installs recommended packages: $(cat "$top/apt.log")"
for line in "Need to get 9000 kB" "After this operation, 40.0 MB" "Get:1 " "Get:2 " "Fetched 9000 kB" "Set up 2 packages"; do
  grep -qF -- "$line" "$top/install.out" || e2e_fail "the install does not show '$line': $(cat "$top/install.out")"
done
for line in "Hit:" "Reading" "following" "Selecting" "Preparing" "Unpacking" "Setting up" "triggers"; do
  grep -qF -- "$line" "$top/install.out" && e2e_fail "the install shows '$line': $(cat "$top/install.out")"
done
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
e2e_start_shell "top=$(printf '%q' "$top") repo=$(printf '%q' "$repo"); $(declare -f install_as_root); install_as_root"
e2e_wait_exit
e2e_expect_screen "Set up 2 of 2 packages"
[ "$(e2e_screen | grep -c "Set up")" = 1 ] || e2e_fail "the count takes more than one line"
e2e_tmux kill-session -t e2e >/dev/null 2>&1 || true
touch "$top/apt-fails"
status=0
install_as_root >"$top/install.out" 2>&1 </dev/null || status=$?
[ "$status" != 0 ] || e2e_fail "a failing apt-get ended the install with 0"
grep -qF "E: Unable to locate package cmake" "$top/install.out" || e2e_fail "apt-get's error is hidden: $(cat "$top/install.out")"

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
