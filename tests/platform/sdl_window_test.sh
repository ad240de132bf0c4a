#!/usr/bin/env bash
# The desktop program in its real SDL window on an X server (Xvfb), driven by
# real X input events (xdotool, through XTEST) as a learner's mouse and
# keyboard: a click, then a click on a tone box picks a tone; the wheel
# scrolls Add Word's list; Escape closes Review; the window has the icon; after
# taps the window shows exactly the screen the program composed (the window
# is updated part by part). Where to click is read from
# penvesta-script's window tree of the same state, so the layout is not
# repeated here. The learner's files tell what happened.
#
# usage: sdl_window_test.sh APP_DIR PENVESTA_SCRIPT
# Exit 77 (skipped) when Xvfb or xdotool is missing or the X server cannot start.
set -euo pipefail

app_dir=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)
point="$here/tree_point.py"
pixels="$here/window_pixels.py"

skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v xdotool >/dev/null || skip "xdotool is not installed (scripts/install-deps.sh installs it)"

tmp=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# A screen like the learner's: the window opens at x3 (720 x 960).
# shellcheck source=xvfb.sh
. "$here/xvfb.sh"
start_xvfb "$tmp"
export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
scale=3

# The tree of the state a script reaches, headless, on a copy of DATA.
tree_after() {  # DATA SCRIPT-LINES -> $tmp/tree.json
  rm -rf "$tmp/probe" && cp -r "$1" "$tmp/probe"
  printf '%b\ntree %s\n' "$2" "$tmp/tree.json" >"$tmp/probe.txt"
  "$script" --program-dir "$app_dir" --data-dir "$tmp/probe" "$tmp/probe.txt" >/dev/null ||
    fail "the headless probe failed: $2"
}
# Moves the real pointer to a logical screen point of the window and clicks.
click_at() {  # X Y
  xdotool mousemove --window "$window" $(($1 * scale + 1)) $(($2 * scale + 1)) click 1
  sleep 0.4
}
at() { python3 "$point" "$tmp/tree.json" "$@" || fail "no point for $*"; }

start_program() {  # DATA
  "$app_dir/penvesta" --data-dir "$1" >"$tmp/program.log" 2>&1 &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "Penvesta" | head -n 1) ||
    fail "no program window: $(cat "$tmp/program.log")"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 1
}
quit_program() {
  xdotool key ctrl+q
  for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "Ctrl+Q did not end the program"
  wait "$program_pid" || fail "the program ended with an error: $(cat "$tmp/program.log")"
  program_pid=""
}
word_at() {  # FILE INDEX: the little-endian 32-bit word
  python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(); print(struct.unpack_from('<i', d, 4*int(sys.argv[2]))[0])" "$1" "$2"
}

# --- A click, then a click on a tone box --------------------------------------------
# The Learning List holds 在 (id 6, zai4) alone. "Do Exercises"; Escape closes
# the meaning and the pinyin exercise, so the tones exercise opens.
tones="$tmp/tones"
mkdir -p "$tones"
python3 -c "import struct; open('$tones/llist.dat','wb').write(struct.pack('<ii', 1, 6))"
tree_after "$tones" 'echo'
read -r dx dy < <(at ButtonClassWndClass "Do Exercises")
tree_after "$tones" 'tapon "Do Exercises"\nkey Escape\nkey Escape'
read -r bx by < <(at DropDownBoxClass - 10 10)
read -r _ box_bottom < <(at DropDownBoxClass - 0 22)

start_program "$tones"
# The window carries the program's icon (xprop, from x11-utils, reads it).
if command -v xprop >/dev/null; then
  has_icon=""
  for _ in $(seq 50); do  # the X server may answer before the property arrives on a busy machine
    if xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)'; then has_icon=1; break; fi
    sleep 0.1
  done
  [ -n "$has_icon" ] || fail "the window has not the program's icon"
  echo "ok: the window has the program's 64 x 64 icon"
fi
click_at "$dx" "$dy"
sleep 1
xdotool key Escape
sleep 0.6
xdotool key Escape
sleep 0.8
click_at "$bx" "$by"                                    # opens the list and leaves it open
click_at "$bx" $((box_bottom - 1 + 2 + 15 * 3 + 7))     # the fourth tone
xdotool key Return                                      # Enter Answer
sleep 0.6
[ "$(word_at "$tones/scores.dat" $((6 * 20 + 2)))" = 1 ] ||
  fail "the tone picked with two clicks was not the answer entered (scores.dat slot 2 of id 6 is not 1)"
quit_program
echo "ok: a click, then a click on a tone box picks the tone"

# --- Escape closes Review; the wheel in Add Word --------------------------------------
fresh="$tmp/fresh"
mkdir -p "$fresh"
tree_after "$fresh" 'echo'
read -r rx ry < <(at ButtonClassWndClass "Review List")
read -r ax ay < <(at ButtonClassWndClass "Add Word")
tree_after "$fresh" 'tapon "Add Word"'
read -r lx ly < <(at LVCW2 - 60 30)
read -r fx fy < <(at LVCW2 - 60 12)
add_button=$(python3 - "$tmp/tree.json" <<'EOF'
import json, sys
def walk(w):
    yield w
    for c in w["children"]:
        yield from walk(c)
for top in json.load(open(sys.argv[1])):
    if top["class"] == "AddWord Window" and top["visible"]:
        for w in walk(top):
            if w["class"] == "ButtonClassWndClass" and any(t["text"] == "Add Word" for t in w["texts"]):
                x, y, width, height = w["rect"]
                print(x + width // 2, y + height // 2)
                raise SystemExit
EOF
)

start_program "$fresh"
click_at "$rx" "$ry"
sleep 0.5
xdotool key Escape
sleep 0.6
[ "$(word_at "$fresh/penv.opt" 3)" = 0 ] || fail "Escape did not close Review (its offset was not saved)"
echo "ok: Escape closes Review"

click_at "$ax" "$ay"
sleep 2
xdotool mousemove --window "$window" $((lx * scale)) $((ly * scale))
for _ in 1 2 3 4; do
  xdotool click 5   # the wheel, one notch down
  sleep 0.2
done
click_at "$fx" "$fy"                 # the first row shown: id 13 after 4 x 3 rows
read -r wx wy <<<"$add_button"
click_at "$wx" "$wy"
sleep 0.5
count=$(word_at "$fresh/llist.dat" 0)
last=$(word_at "$fresh/llist.dat" "$count")
[ "$count" = 11 ] && [ "$last" = 13 ] || fail "the wheel did not scroll Add Word's list by 3 rows a notch (added id $last)"
quit_program
echo "ok: the wheel scrolls Add Word's list"

# --- The window shows what the program composed, part by part --------------------
# Two taps on the Learning List repaint parts of the screen; the window's
# pixels (xwd, from x11-apps) must equal the headless picture of the same
# state at the same factor.
if command -v xwd >/dev/null; then
  shown="$tmp/shown"
  mkdir -p "$shown"
  tree_after "$shown" 'echo'
  read -r r1x r1y < <(at PenvListControl - 15 30)
  read -r r2x r2y < <(at PenvListControl - 15 80)
  # The headless pictures after the two taps at factors 3 and 2, and again
  # at 3 (the window is resized to x2 and back).
  rm -rf "$tmp/probe" && cp -r "$shown" "$tmp/probe"
  printf 'tap %s %s\ntap %s %s\nshot %s %s\nshot %s 2\nshot %s 3\n' "$r1x" "$r1y" "$r2x" "$r2y" "$tmp/shot.png" "$scale" \
    "$tmp/shot2.png" "$tmp/shot3.png" >"$tmp/probe.txt"
  "$script" --program-dir "$app_dir" --data-dir "$tmp/probe" "$tmp/probe.txt" >/dev/null || fail "the headless pictures failed"
  # The window shows the picture: read again for up to 5 s, as a busy
  # machine may take a while to repaint after a click or a resize.
  expect_window_shows() {  # PNG MESSAGE
    for _ in $(seq 10); do
      xwd -id "$window" -silent >"$tmp/window.xwd" || fail "xwd could not read the window"
      python3 "$pixels" "$tmp/window.xwd" "$1" >"$tmp/pixels.log" && { cat "$tmp/pixels.log"; return 0; }
      sleep 0.5
    done
    cat "$tmp/pixels.log"
    fail "$2"
  }
  # The same twice: with every glyph rendered anew (no glyph file), then
  # with the glyphs the first run kept (~/.cache/penvesta-chinese/glyphs).
  compare_with_headless() {  # WHAT
    rm -rf "$tmp/run-data" && cp -r "$shown" "$tmp/run-data"
    start_program "$tmp/run-data"
    click_at "$r1x" "$r1y"
    click_at "$r2x" "$r2y"
    xdotool mousemove --window "$window" 0 0
    sleep 0.4
    expect_window_shows "$tmp/shot.png" "the window does not show the screen the program composed ($1)"
    # Resized to another factor and back, the window shows the screen drawn
    # afresh at each factor, nothing left resampled from the one before.
    for factor in 2 3; do
      xdotool windowsize "$window" $((240 * factor)) $((320 * factor))
      sleep 1
      expect_window_shows "$tmp/shot$factor.png" \
        "resized to factor $factor, the window does not show the screen drawn at that factor ($1)"
    done
    quit_program
    echo "ok: the window shows the composed screen after taps and after resizing to x2 and back ($1)"
  }
  rm -rf "$HOME/.cache/penvesta-chinese"
  compare_with_headless "glyphs rendered"
  [ -s "$HOME/.cache/penvesta-chinese/glyphs" ] || fail "the program kept no glyphs in ~/.cache/penvesta-chinese/glyphs"
  compare_with_headless "glyphs kept from the run before"
else
  echo "skipped: the window's pixels (xwd is not installed; scripts/install-deps.sh installs x11-apps)"
fi
