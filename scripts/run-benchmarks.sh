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

# Instructions per stylus move through the window system (valgrind callgrind).
if [ -x "$build/bench/platform_bench" ] && command -v valgrind >/dev/null 2>&1; then
  moves=1000
  out=$(mktemp)
  collected=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
      "$build/bench/platform_bench" --stylus-moves $moves 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  rm -f "$out"
  [ -n "$collected" ] && echo "== stylus move: $((collected / moves)) instructions per move (callgrind, $moves moves)"
fi

# Instructions per animation segment and per filling of the largest character's view.
if [ -x "$build/bench/hanzi_bench" ] && command -v valgrind >/dev/null 2>&1; then
  for what in segments fills; do
    count=1000
    out=$(mktemp)
    collected=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
        "$build/bench/hanzi_bench" --$what $count 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
    rm -f "$out"
    [ -n "$collected" ] && echo "== hanzi $what: $((collected / count)) instructions each (callgrind, $count runs)"
  done
fi
