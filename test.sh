#!/usr/bin/env bash
# Checks that every source file is laid out as .clang-format says; builds everything in build/ and runs every test (unit tests and the end-to-end tests in tmux);
# compiles the Release build in build-release/; then runs the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, and each fuzz target (clang, libFuzzer, build-fuzz/) for a few seconds on its seeds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh test
scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The Release build is compiled as well: it warns where the others do not, and warnings are errors.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAXDESK_SANITIZE=ON -DTAXDESK_BENCH=OFF >/dev/null
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 -DTAXDESK_FUZZ=ON >/dev/null
cmake --build build-fuzz
fuzz/run.sh 3 build-fuzz
