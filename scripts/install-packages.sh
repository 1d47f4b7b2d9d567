#!/usr/bin/env bash
# Installs the Debian packages that are missing: "run" those that building and running the system
# need (start.sh), "test" those and what the tests need as well (test.sh).
set -euo pipefail
# The build configures the unit tests too, so GoogleTest is needed to build the programs.
run=(cmake g++ ninja-build libgtest-dev libgmock-dev)
# tmux runs the end-to-end tests, Google Benchmark the benchmarks; clang-14 and
# libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) build the fuzz targets;
# clang-format-14 checks the layout of the sources.
test=("${run[@]}" libbenchmark-dev tmux clang-14 libclang-rt-14-dev clang-format-14)
case "${1:-}" in
  run) want=("${run[@]}") ;;
  test) want=("${test[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
need=()
for p in "${want[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages: ${need[*]}. Install them as root (apt-get install --no-install-recommends ${need[*]}), then run this again." >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing ${need[*]} and what they need" >&2
export DEBIAN_FRONTEND=noninteractive
# Of apt-get's lines the sizes and a line for each file fetched show, and of the setup a count of
# the packages set up (in one line on a terminal); its errors pass as they are.
tty=0
[ -t 2 ] && tty=1
progress() {
  awk -v tty="$tty" '
    / newly installed, / { total = $1 + $3 }
    /^(Need to get |After this operation|Get:[0-9]+ |Fetched )/ { print; fflush(); next }
    /^Setting up / { n++; if (tty) { printf "\rSet up %d of %d packages", n, total; fflush() } }
    END { if (n) { if (tty) print ""; else print "Set up " n " packages" } }' >&2
}
$sudo apt-get update -q | progress
# Recommended packages are not needed: clang-14's llvm-14-dev alone takes 265 MB.
$sudo apt-get install -y -q --no-install-recommends "${need[@]}" | progress
