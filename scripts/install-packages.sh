#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when any is missing.
set -euo pipefail
need=()
# clang-14 and libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) build the fuzz targets.
for p in cmake g++ ninja-build libgtest-dev libgmock-dev libbenchmark-dev tmux clang-14 libclang-rt-14-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages: ${need[*]}. Install them as root (apt-get install ${need[*]}), then run this again." >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing ${need[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${need[@]}" >/dev/null
