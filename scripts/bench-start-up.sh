#!/usr/bin/env bash
# Start-up and response figures of the program, each beside its floor, timed
# from outside the process (docs/start-up-time.md):
#
#   scripts/bench-start-up.sh [-n RUNS] BUILD [BUILD ...]
#
# Every BUILD is a build directory (or a copy of one's app/ and
# penvesta-script beside bench/); the floors come from the first. The runs of
# all commands of a row take turns (A B C A B C ...), so that a machine whose
# speed drifts treats them alike; the median and the range are printed.
#
# Rows:
#   sdl-offscreen   the SDL program, start to first frame, SDL's offscreen driver
#   sdl-x11         the same on X11 (Xvfb, factor 3)
#   headless        penvesta-script, start to first frame (time; callgrind instructions)
#   tap             a tap on a Learning List row to the next frame shown, SDL on X11 at factor 3
#   list-step       one step of the Learning List (Down key), callgrind instructions
#   add-word        opening Add Word, callgrind instructions
# Needs: python3, GNU time, valgrind, Xvfb (Debian: python3, time, valgrind, xvfb).
set -euo pipefail
# The measured programs run in the caller's locale, as a learner's would: on
# X11, SDL sets up the input method of the locale (a UTF-8 locale reads a
# large Compose table), and the floor pays the same. The script's own text
# tools use the C locale.
if [ -n "${LC_ALL+set}" ]; then caller_locale=(env "LC_ALL=$LC_ALL"); else caller_locale=(env -u LC_ALL); fi
export LC_ALL=C

runs=11
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] BUILD [BUILD ...]" >&2; exit 2; }
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
floors=${builds[0]}/bench
probe=$floors/libfirst_frame_probe.so
for f in "$probe" "$floors/sdl_floor" "$floors/do_nothing"; do
  [ -e "$f" ] || { echo "missing $f (build the target of tests/start_up)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The median and range of a file of numbers, one a line.
stats() { sort -g "$1" | awk '{v[NR]=$1} END {m=(NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2; printf "%.2f [%.2f-%.2f]", m, v[1], v[NR]}'; }

# Runs a command (its words split as written) and prints its wall
# milliseconds, processor milliseconds (user + system, from the kernel's
# accounting of the finished process) and peak resident megabytes. GNU time
# starts it, so that the peak is not the forking Python's.
measure() {
  python3 - "$work/peak" "$@" <<'PY'
import os, subprocess, sys, time
peak = sys.argv[1]
start = time.perf_counter()
child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak] + sys.argv[2:],
                         stdout=subprocess.DEVNULL)  # standard error as given
_, status, usage = os.wait4(child.pid, 0)
wall = (time.perf_counter() - start) * 1000
with open(peak) as f:
    kb = int(f.read().split()[-1])
print(f"{wall:.3f} {(usage.ru_utime + usage.ru_stime) * 1000:.3f} {kb / 1024:.2f} {status}")
PY
}

# time_row NAME LABEL... with the commands in the array `commands`: every
# command once as a warm-up, then `runs` rounds taking turns; prints the
# wall and processor milliseconds and the peak resident MB of each.
time_row() {
  local name=$1; shift
  local labels=("$@") i r
  for ((r = 0; r <= runs; r++)); do
    for i in "${!labels[@]}"; do
      local out="$work/$name.$i"
      # shellcheck disable=SC2086
      read -r wall cpu mb status < <(measure "${caller_locale[@]}" ${commands[$i]} 2>"$work/err")
      [ "$status" = 0 ] || { echo "$name: ${labels[$i]} failed:" >&2; cat "$work/err" >&2; }
      [ "$r" -eq 0 ] && continue  # warm-up
      echo "$wall" >>"$out.ms"
      echo "$cpu" >>"$out.cpu"
      echo "$mb" >>"$out.mb"
    done
  done
  for i in "${!labels[@]}"; do
    printf '%-14s %-34s wall %s ms   cpu %s ms   %s MB\n' "$name" "${labels[$i]}" "$(stats "$work/$name.$i.ms")" \
      "$(stats "$work/$name.$i.cpu")" "$(stats "$work/$name.$i.mb")"
  done
}

# Instructions of a whole process under callgrind.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# The program reads its files in place; every build gets its own learner directory.
learner() { mkdir -p "$work/learner-$1"; echo "$work/learner-$1"; }
# Each build keeps its glyphs (from its warm-up run on) in a cache of its own,
# as an installed program does in ~/.cache from its first start on.
cache() { mkdir -p "$work/cache-$1"; echo "$work/cache-$1"; }
script_file() { printf '%b' "$2" >"$work/$1.txt"; echo "$work/$1.txt"; }

quit_script=$(script_file quit 'quit\n')

echo "== floors and program, $runs runs each (median [min-max])"
# --- a do-nothing process and the headless program -------------------------
labels=("do-nothing C program") commands=("$floors/do_nothing")
for i in "${!builds[@]}"; do
  b=${builds[$i]}
  labels+=("penvesta-script ($(basename "$(dirname "$b")")/$(basename "$b"))")
  commands+=("$b/penvesta-script --program-dir $b/app --data-dir $(learner h$i) $quit_script")
done
time_row headless "${labels[@]}"

# --- SDL, offscreen driver ---------------------------------------------------
sdl_rows() {
  local row=$1 factor=$2 env=$3
  labels=("minimal SDL2, default renderer" "minimal SDL2, software renderer")
  commands=("$env LD_PRELOAD=$probe $floors/sdl_floor default $factor"
            "$env LD_PRELOAD=$probe $floors/sdl_floor software $factor")
  for i in "${!builds[@]}"; do
    b=${builds[$i]}
    labels+=("penvesta ($(basename "$(dirname "$b")")/$(basename "$b"))")
    commands+=("$env XDG_CACHE_HOME=$(cache $row$i) LD_PRELOAD=$probe $b/app/penvesta --data-dir $(learner $row$i)")
  done
  time_row "$row" "${labels[@]}"
}
sdl_rows sdl-offscreen 2 "env SDL_VIDEODRIVER=offscreen"

# --- SDL on X11 (Xvfb), factor 3 ---------------------------------------------
if command -v Xvfb >/dev/null 2>&1; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  sdl_rows sdl-x11 3 "env DISPLAY=$display SDL_VIDEODRIVER=x11"

  # A tap on a Learning List row to the next frame, at factor 3: two rows
  # tapped in turn, 20 times each, in one process.
  for i in "${!builds[@]}"; do
    b=${builds[$i]}
    DISPLAY=$display SDL_VIDEODRIVER=x11 XDG_CACHE_HOME="$(cache tap$i)" LD_PRELOAD=$probe PENV_PROBE_TAPS="90,120;90,165" PENV_PROBE_ROUNDS=20 \
      "${caller_locale[@]}" "$b/app/penvesta" --data-dir "$(learner tap$i)" 2>/dev/null >"$work/tap.$i"
    awk '{print $2}' "$work/tap.$i" >"$work/tap.$i.ms"
    awk '{print $3}' "$work/tap.$i" >"$work/tap.$i.cpu"
    printf '%-14s %-34s wall %s ms   cpu %s ms   (%d taps)\n' tap "penvesta ($(basename "$(dirname "$b")")/$(basename "$b"))" \
      "$(stats "$work/tap.$i.ms")" "$(stats "$work/tap.$i.cpu")" "$(wc -l <"$work/tap.$i")"
  done
else
  echo "sdl-x11, tap: skipped (no Xvfb)"
fi

# --- instruction counts (callgrind) ------------------------------------------
if command -v valgrind >/dev/null 2>&1; then
  steps=20
  tap_script=$(script_file tapped 'tap 30 40\nquit\n')
  steps_script=$(script_file steps "tap 30 40\n$(for _ in $(seq $steps); do printf 'key Up\\n'; done)quit\n")
  add_word_script=$(script_file add-word 'tapon "Add Word"\nexpect "Add Word"\nquit\n')
  echo "== instructions (callgrind, whole process)"
  printf '%-14s %-34s %s\n' headless "do-nothing C program" "$(instructions "$floors/do_nothing")"
  for i in "${!builds[@]}"; do
    b=${builds[$i]}
    name="penvesta-script ($(basename "$(dirname "$b")")/$(basename "$b"))"
    run() { instructions "$b/penvesta-script" --program-dir "$b/app" --data-dir "$(learner c$i)" "$1"; }
    start=$(run "$quit_script")
    tapped=$(run "$tap_script")
    stepped=$(run "$steps_script")
    added=$(run "$add_word_script")
    printf '%-14s %-34s %s\n' headless "$name" "$start"
    printf '%-14s %-34s %s per step (%d steps)\n' list-step "$name" $(((stepped - tapped) / steps)) $steps
    printf '%-14s %-34s %s\n' add-word "$name" $((added - start))
  done
else
  echo "instructions: skipped (no valgrind)"
fi
