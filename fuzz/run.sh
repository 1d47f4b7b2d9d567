#!/usr/bin/env bash
# Runs every fuzz target of the build folder (default build-fuzz) for SECONDS (default 3) on its
# seeds, all at once; the inputs found go to BUILD/corpus/<target>. Fails on any crash or report.
#   fuzz/run.sh [SECONDS] [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
build=$(realpath "${2:-build-fuzz}")   # absolute: a target works in a scratch folder of its own
fuzz/seeds.sh "$build/seeds"
# The targets write files in a scratch folder; in memory a save's flush to disk costs nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
pids=()
targets=(return_load print_file exchange help_file amount_readers key_decoder)
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/fuzz-logs"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-logs/$t-" "$build/corpus/$t" "$build/seeds/$t" >"$build/fuzz-logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$build/fuzz-logs/${targets[$i]}.log" | tail -1)"
  else
    echo "fuzz_${targets[$i]} FAILED:" >&2
    tail -60 "$build/fuzz-logs/${targets[$i]}.log" >&2
    failed=1
  fi
done
exit $failed
