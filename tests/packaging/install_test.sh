#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary prefix; the
# installed menu entry and metadata pass their validators; the installed copy,
# read-only, starts headless (SDL's offscreen video driver) in a temporary
# home, finds its files under share/, keeps the learner's files in the
# learner directory, and lets only one copy run per learner.
#   install_test.sh BUILD_DIR
set -uo pipefail
build=$1
id=org.penvesta.chinese
top=$(mktemp -d /tmp/penv-install-test-XXXXXX)
first=
cleanup() {
  [ -n "$first" ] && kill -KILL "$first" 2>/dev/null
  chmod -R u+w "$top"
  rm -rf "$top"
}
trap cleanup EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

prefix=$top/prefix
cmake --install "$build" --prefix "$prefix" >"$top/install.log" || { cat "$top/install.log"; exit 1; }
program=$prefix/bin/penvesta-chinese
share=$prefix/share

check "the program is bin/penvesta-chinese" test -x "$program"
for file in penvesta-chinese/chars.dat penvesta-chinese/tchars.dat penvesta-chinese/rref.dat penvesta-chinese/ag.dll penvesta-chinese/picmain.dll \
  penvesta-chinese/res/7.wav penvesta-chinese/help/help.htm penvesta-chinese/help/mingliu_ppc.htm \
  applications/$id.desktop metainfo/$id.metainfo.xml icons/hicolor/scalable/apps/$id.svg man/man1/penvesta-chinese.1.gz; do
  check "share/$file is installed" test -s "$share/$file"
done
for size in 16 22 24 32 48 64 128 256; do
  check "the ${size} px icon is installed" test -s "$share/icons/hicolor/${size}x${size}/apps/$id.png"
done
check "no learner's file is installed" test -z "$(find "$prefix" -name '*.opt' -o -name 'llist.dat*' -o -name 'clist.dat*' -o -name 'scores.dat*')"

desktop=$share/applications/$id.desktop
check "desktop-file-validate accepts the menu entry" desktop-file-validate "$desktop"
check "appstreamcli validate accepts the metadata" appstreamcli validate --no-net --strict "$share/metainfo/$id.metainfo.xml"
check "the menu entry starts the installed program" grep -qx 'Exec=penvesta-chinese' "$desktop"
check "the menu entry's icon is the installed one" grep -qx "Icon=$id" "$desktop"
check "the manual page is whole" gzip -t "$share/man/man1/penvesta-chinese.1.gz"

version=$("$program" --version)
check "--version exits 0 and names the version" test $? -eq 0 -a "${version%% *}" = penvesta-chinese
help=$(HOME=$top/home XDG_DATA_HOME= "$program" --help)
check "--help exits 0" test $? -eq 0
check "--help names the installed program files" grep -qxF "Program files:   $share/penvesta-chinese/" <<<"$help"
check "--help names the learner directory" \
  grep -qxF "Learner's files: $top/home/.local/share/penvesta-chinese/" <<<"$help"
"$program" --no-such-option 2>/dev/null
check "a wrong option exits 2" test $? -eq 2

# The installed copy, read-only, in a fresh home.
chmod -R a-w "$prefix"
installed_before=$(find "$prefix" | sort)
export HOME=$top/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_RUNTIME_DIR
learner=$HOME/.local/share/penvesta-chinese
"$program" 2>"$top/first.err" &
first=$!
# The four files are written while the main window is made; wait for them
# (a real program on a real clock: up to a minute on a busy machine).
for _ in $(seq 600); do
  [ -f "$learner/llist.dat" ] && [ -f "$learner/clist.dat" ] && [ -f "$learner/scores.dat" ] && \
    [ -f "$learner/penv.opt" ] && break
  kill -0 "$first" 2>/dev/null || break
  sleep 0.1
done
check "the installed copy runs" kill -0 "$first"
check "the learner directory holds the four files" \
  test "$(cd "$learner" 2>/dev/null && ls llist.dat clist.dat scores.dat penv.opt | wc -l)" -eq 4
check "the learner directory is private (0700)" test "$(stat -c %a "$learner")" = 700
check "the character database was found under share/ (the default list is written)" \
  test "$(stat -c %s "$learner/llist.dat")" -eq 44

timeout 60 "$program" 2>"$top/second.err"
check "a second start of the same learner ends at once with 0" test $? -eq 0
check "the first copy still runs" kill -0 "$first"

kill -TERM "$first"
wait "$first"
code=$?
first=
check "the first copy ends with 0 when asked to close" test $code -eq 0
check "nothing was written beside the program" test "$(find "$prefix" | sort)" = "$installed_before"
check "only the learner's files and the lock stay in the learner directory" \
  test "$(ls -A "$learner" | tr '\n' ' ')" = "clist.dat llist.dat penv.opt penvesta-chinese.lock review.dat scores.dat "
check "nothing on standard error" test ! -s "$top/first.err" -a ! -s "$top/second.err"
[ -s "$top/first.err" ] && cat "$top/first.err"

echo "$failures failed"
exit $((failures > 0))
