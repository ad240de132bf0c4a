#!/usr/bin/env bash
# Runs every Google Benchmark program of a build.
set -euo pipefail
build=$1
shopt -s nullglob
for b in "$build"/bench/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
