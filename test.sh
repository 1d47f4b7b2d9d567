#!/usr/bin/env bash
# Checks that every source file is laid out as .clang-format says; builds everything in build/ and runs every test (unit tests and the end-to-end tests in tmux);
# compiles the Release build in build-release/; then runs the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, and each fuzz target (clang, libFuzzer, build-fuzz/) for a few seconds on its seeds.
# Each build folder is held while it is built and tested: another ./start.sh or ./test.sh of the
# checkout waits for it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build-lib.sh

suite() {
  scripts/install-packages.sh test
  scripts/check-format.sh
  build_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build
  ctest --test-dir build --output-on-failure -j "$(nproc)"
}

# The Release build is compiled as well: it warns where the others do not, and warnings are errors.
release() {
  build_configure build-release -DCMAKE_BUILD_TYPE=Release
  cmake --build build-release
}

sanitized_suite() {
  build_configure build-asan -DCMAKE_BUILD_TYPE=Debug -DTAXDESK_SANITIZE=ON -DTAXDESK_BENCH=OFF
  cmake --build build-asan
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
}

fuzz() {
  build_configure build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 -DTAXDESK_FUZZ=ON
  cmake --build build-fuzz
  fuzz/run.sh 3 build-fuzz
}

build_locked build suite
build_locked build-release release
build_locked build-asan sanitized_suite
build_locked build-fuzz fuzz
