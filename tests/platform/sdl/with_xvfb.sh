#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb), with SDL on X11.
# usage: with_xvfb.sh PROGRAM [ARGUMENTS...]
# Exit 77 (skipped) when Xvfb is missing or does not start.
set -euo pipefail
skip() {
  echo "SKIPPED: $*"
  exit 77
}
tmp=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
# shellcheck source=../xvfb.sh
. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$tmp"
unset SDL_VIDEODRIVER
"$@"
