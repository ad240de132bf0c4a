# Sourced by the tests that need an X server: start_xvfb DIR starts Xvfb with
# a 1280 x 1024 screen (a window at x3 fits), exports its DISPLAY and sets
# xvfb_pid; it calls skip MESSAGE (the caller's) when there is no Xvfb or it
# does not start. The caller kills $xvfb_pid when done.
start_xvfb() {  # DIR
  command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/install-deps.sh installs xvfb)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || skip "the X server did not start: $(tail -n 3 "$1/xvfb.log")"
    sleep 0.1
  done
  [ -s "$1/display" ] || skip "the X server did not answer within 10 s"
  export DISPLAY=":$(cat "$1/display")"
}
