#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a fixed time each.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1 seconds=$2
corpus_root=$build/fuzz-corpus
shopt -s nullglob
fuzzers=("$build"/fuzz/*)
((${#fuzzers[@]})) || { echo "no fuzz targets in $build/fuzz"; exit 1; }
for f in "${fuzzers[@]}"; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  mkdir -p "$corpus_root/$name"
  echo "== fuzzing $name for ${seconds}s"
  "$f" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts-" \
    "$corpus_root/$name" 2>&1 | tail -n 4
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzzer $name found a problem"; exit 1; }
done
echo "fuzzing: ${#fuzzers[@]} targets, nothing found"
