#!/bin/bash
# The learner's files under faults, through the real program (penvesta-script
# on the headless backend), with figures:
#
#   scripts/learner-fault-rounds.sh copy-kills [ROUNDS]   kill -9 at a random file operation of the
#                                                        first-start copy; then a start: complete?
#   scripts/learner-fault-rounds.sh race [ROUNDS]         two starts at once, XDG_RUNTIME_DIR set in one
#                                                        and unset in the other: exactly one runs?
#   scripts/learner-fault-rounds.sh audit-kills           kill -9 at every write of an audit, then a
#                                                        start and an audit: the same completed count?
#   scripts/learner-fault-rounds.sh full-disk             a small tmpfs: fill, work, free, work: kept?
#   scripts/learner-fault-rounds.sh all
#
# Needs a build (make build), strace for the kills, and root (or another way
# to mount a tmpfs) for full-disk; a part that cannot run says why and is
# skipped. BUILD=dir picks another build directory.
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
SCRIPT_PROGRAM=$BUILD/penvesta-script
APP=$BUILD/app
WORK=$(mktemp -d /tmp/learner-faults-XXXXXX)
trap 'umount "$WORK/disk" 2>/dev/null; rm -rf "$WORK"' EXIT

[ -x "$SCRIPT_PROGRAM" ] || { echo "no $SCRIPT_PROGRAM: run make build first" >&2; exit 2; }

# Little-endian 32-bit words to a file: words FILE W1 W2 ...
words() {
    local file=$1
    shift
    python3 -c 'import struct,sys; open(sys.argv[1],"wb").write(b"".join(struct.pack("<i",int(w)) for w in sys.argv[2:]))' \
        "$file" "$@"
}
# Word N of a file.
word() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(); print(struct.unpack_from("<i",d,4*int(sys.argv[2]))[0])' "$1" "$2"; }

# A program directory of the build's program files, read-only as installed.
program_directory() {
    local dir=$1
    mkdir -p "$dir"
    cp -r "$APP"/. "$dir"/
    rm -f "$dir"/{llist.dat,clist.dat,scores.dat,penv.opt}* "$dir"/*.lock "$dir"/*.sock
}

# Scores with these ids passed in all five exercises: scores FILE ID...
scores() {
    python3 - "$@" <<'EOF'
import struct, sys
table = [[0] * 20 for _ in range(1001)]
for i in sys.argv[2:]:
    for s in range(5):
        table[int(i)][s] = 1
open(sys.argv[1], "wb").write(b"".join(struct.pack("<20i", *r) for r in table))
EOF
}

copy_kills() {
    local rounds=${1:-100}
    command -v strace >/dev/null || { echo "copy-kills: skipped: strace is not installed"; return; }
    local program=$WORK/copy-program
    program_directory "$program"
    # The earlier build's four files beside the program.
    words "$program/llist.dat" 3 7 8 9
    words "$program/clist.dat" 1000 17 $(seq 0 1000)
    scores "$program/scores.dat" 8 9
    words "$program/penv.opt" $(seq 100 168)
    echo "echo ran" >"$WORK/ran.script"
    # The file operations of the copy within a whole start (from the first
    # one in the learner directory to the removal of the mark), to pick the
    # moments of the kills among them.
    local home=$WORK/copy-home
    rm -rf "$home"
    # "CALL N" for each: strace counts each system call on its own.
    local moments
    moments=$(HOME=$home XDG_DATA_HOME= strace -f -e trace=openat,write,rename,unlink,fsync \
        "$SCRIPT_PROGRAM" --program-dir "$program" "$WORK/ran.script" 2>&1 >/dev/null | python3 -c '
import re, sys
counts = {}
inside = False
for line in sys.stdin:
    m = re.search(r"\b(openat|write|rename|unlink|fsync)\(", line)
    if not m:
        continue
    call = m.group(1)
    counts[call] = counts.get(call, 0) + 1
    if "penvesta-chinese/" in line and "/.local/share/" in line:
        inside = True
    if inside:
        print(call, counts[call])
    if "copy.complete\")" in line and "unlink" in line:
        break
')
    local total
    total=$(echo "$moments" | wc -l)
    local complete=0 killed=0 left=0 cut=0
    for ((round = 0; round < rounds; ++round)); do
        rm -rf "$home"
        local call when
        read -r call when < <(echo "$moments" | sed -n "$((RANDOM % total + 1))p")
        (HOME=$home XDG_DATA_HOME= strace -f -o /dev/null -e trace=$call \
            -e inject=$call:signal=KILL:when=$when \
            "$SCRIPT_PROGRAM" --program-dir "$program" "$WORK/ran.script" >/dev/null 2>&1) 2>/dev/null
        [ $? -ne 0 ] && killed=$((killed + 1))
        # What the kill left: the copy's files, by kind.
        ls "$home/.local/share/penvesta-chinese" 2>/dev/null | grep -q -e '\.copy$' && cut=$((cut + 1))
        HOME=$home XDG_DATA_HOME= "$SCRIPT_PROGRAM" --program-dir "$program" "$WORK/ran.script" >/dev/null 2>&1
        local learner=$home/.local/share/penvesta-chinese ok=1
        for f in llist.dat clist.dat scores.dat penv.opt; do
            cmp -s "$program/$f" "$learner/$f" || ok=0
        done
        ls "$learner" | grep -qv -e '^llist.dat$' -e '^clist.dat$' -e '^scores.dat$' -e '^penv.opt$' \
            -e '^penvesta-chinese.lock$' && left=$((left + 1))
        complete=$((complete + ok))
    done
    echo "copy-kills: $rounds rounds ($killed killed at a random one of the copy's $total file operations):" \
        "$cut left a copy half done; after the next start $complete complete and equal to the originals," \
        "$left with files left over"
}

race() {
    local rounds=${1:-100}
    local runtime=$WORK/runtime
    mkdir -p "$runtime" && chmod 0700 "$runtime"
    printf 'echo ran\n' >"$WORK/race.script"
    local one=0 both=0 none=0
    for ((round = 0; round < rounds; ++round)); do
        local data=$WORK/race-data
        rm -rf "$data"
        mkdir -p "$data"
        # Each start stays a moment after it ran, so that the two overlap.
        ({ cat "$WORK/race.script"; sleep 1; } | XDG_RUNTIME_DIR=$runtime "$SCRIPT_PROGRAM" --data-dir "$data" - \
            >"$WORK/race.a" 2>/dev/null) &
        local a=$!
        ({ cat "$WORK/race.script"; sleep 1; } | env -u XDG_RUNTIME_DIR "$SCRIPT_PROGRAM" --data-dir "$data" - \
            >"$WORK/race.b" 2>/dev/null) &
        local b=$!
        wait $a $b
        local ran=0
        grep -qx ran "$WORK/race.a" && ran=$((ran + 1))
        grep -qx ran "$WORK/race.b" && ran=$((ran + 1))
        case $ran in 1) one=$((one + 1)) ;; 2) both=$((both + 1)) ;; *) none=$((none + 1)) ;; esac
    done
    echo "race: $rounds rounds: exactly one ran $one, both ran $both, neither ran $none"
    # A start while the first is ending: the second either brings the first
    # forward (it still answered) or waits for its lock and runs; it never
    # ends without either.
    local ran=0 forward=0 failed=0
    for ((round = 0; round < rounds; ++round)); do
        local data=$WORK/race-data
        rm -rf "$data"
        mkdir -p "$data"
        ({ echo "echo ran"; sleep 0.3; echo quit; } | XDG_RUNTIME_DIR=$runtime "$SCRIPT_PROGRAM" --data-dir "$data" - \
            >/dev/null 2>&1) &
        local a=$!
        sleep "0.$((200 + RANDOM % 300))"
        ({ echo "echo ran"; } | env -u XDG_RUNTIME_DIR "$SCRIPT_PROGRAM" --data-dir "$data" - >"$WORK/race.b" 2>/dev/null)
        local status=$?
        wait $a
        if grep -qx ran "$WORK/race.b"; then
            ran=$((ran + 1))
        elif [ $status = 0 ]; then
            forward=$((forward + 1))
        else
            failed=$((failed + 1))
        fi
    done
    echo "race while ending: $rounds rounds: the second ran $ran, brought the first forward $forward, ended with neither $failed"
}

# An audit through the real program: the list 1..10 and 3 again; 3, 5, 8
# passed everything, 11 too but off the list. Opening and closing an
# exercise audits.
audit_start() {
    local dir=$1
    rm -rf "$dir"
    program_directory "$dir"
    words "$dir/llist.dat" 11 1 2 3 4 5 6 7 8 9 10 3
    words "$dir/clist.dat" 1000 0 $(seq 0 1000)
    scores "$dir/scores.dat" 3 5 8 11
    words "$dir/penv.opt" $(seq 200 268)
}

# The audit's save points in a whole run: "CALL N" for the Nth rename or
# unlink of the run that belongs to the audit (from the removal of the
# journal's temporary file to the removal of the journal).
audit_save_points() {
    strace -f -e trace=rename,unlink "$SCRIPT_PROGRAM" --dir "$1" "$WORK/audit.script" 2>&1 >/dev/null | python3 -c '
import re, sys
counts = {"rename": 0, "unlink": 0}
inside = False
for line in sys.stdin:
    m = re.search(r"\b(rename|unlink)\(\"([^\"]*)\"", line)
    if not m:
        continue
    call, path = m.groups()
    counts[call] += 1
    if call == "unlink" and path.endswith("/journal.dat.tmp"):
        inside = True
    if inside:
        print(call, counts[call])
    if call == "unlink" and path.endswith("/journal.dat"):
        break
'
}

audit_kills() {
    command -v strace >/dev/null || { echo "audit-kills: skipped: strace is not installed"; return; }
    printf 'menu Exercises "Meaning Multichoice"\ntapon Close\necho audited\n' >"$WORK/audit.script"
    local dir=$WORK/audit
    audit_start "$dir"
    local points
    points=$(audit_save_points "$dir")
    audit_start "$dir"
    "$SCRIPT_PROGRAM" --dir "$dir" "$WORK/audit.script" >/dev/null 2>&1
    "$SCRIPT_PROGRAM" --dir "$dir" "$WORK/audit.script" >/dev/null 2>&1
    local expected expectedList
    expected=$(word "$dir/clist.dat" 1)
    expectedList=$(od -An -tx1 "$dir/llist.dat" | tr -d ' \n')
    local tried=0 same=0
    while read -r call when; do
        audit_start "$dir"
        (strace -f -o /dev/null -e trace=$call -e inject=$call:signal=KILL:when=$when \
            "$SCRIPT_PROGRAM" --dir "$dir" "$WORK/audit.script" >/dev/null 2>&1) 2>/dev/null
        "$SCRIPT_PROGRAM" --dir "$dir" "$WORK/audit.script" >/dev/null 2>&1
        local completed list
        completed=$(word "$dir/clist.dat" 1)
        list=$(od -An -tx1 "$dir/llist.dat" | tr -d ' \n')
        tried=$((tried + 1))
        if [ "$completed" = "$expected" ] && [ "$list" = "$expectedList" ]; then
            same=$((same + 1))
        else
            echo "  killed at $call $when: completed $completed, expected $expected"
        fi
    done <<<"$points" 2>/dev/null
    echo "audit-kills: $tried kills, one at each of the audit's save points ($(echo $points | tr '\n' ' ')), then a" \
        "start and an audit: $same with the uninterrupted result (completed count $expected)"
}

full_disk() {
    local disk=$WORK/disk
    mkdir -p "$disk"
    if ! mount -t tmpfs -o size=1m tmpfs "$disk" 2>/dev/null; then
        echo "full-disk: skipped: a tmpfs cannot be mounted here (needs root or a user namespace)"
        return
    fi
    local program=$WORK/disk-program
    program_directory "$program"
    local learner=$disk/penvesta-chinese
    mkdir -p "$learner"
    words "$learner/llist.dat" 10 1 2 3 4 5 6 7 8 9 10
    words "$learner/clist.dat" 1000 0 $(seq 0 1000)
    scores "$learner/scores.dat" 3
    mkfifo "$WORK/in"
    XDG_DATA_HOME=$disk "$SCRIPT_PROGRAM" --program-dir "$program" - <"$WORK/in" >"$WORK/disk.out" 2>"$WORK/disk.err" &
    local pid=$!
    exec 3>"$WORK/in"
    echo "echo started" >&3
    sleep 1
    # Fill the disk, then work: a setting, an audit (3 passed everything).
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
    printf 'menu Options "Speak Pinyin"\nwait 50\ntapon OK\nmenu Exercises "Meaning Multichoice"\ntapon Close\necho full\n' >&3
    sleep 2
    # Free it, and work again: one more audit (nothing passed: it rewrites
    # the list, and everything held back is written with it).
    rm -f "$disk/filler"
    printf 'menu Exercises "Meaning Multichoice"\ntapon Close\necho freed\nquit\n' >&3
    exec 3>&-
    wait $pid
    local told kept=1
    told=$(grep -c "Your progress cannot be saved: $learner: the disk is full" "$WORK/disk.out")
    [ "$(word "$learner/penv.opt" 34)" = 1 ] || kept=0                       # the setting
    [ "$(word "$learner/clist.dat" 1)" = 1 ] || kept=0                       # the completed count
    [ "$(word "$learner/scores.dat" $((3 * 20 + 19)))" = 1 ] || kept=0       # 3 marked completed
    [ "$(word "$learner/llist.dat" 10)" = 11 ] || kept=0                     # 11 took its place
    umount "$disk"
    echo "full-disk: told $told time(s) while full; after freeing: $([ $kept = 1 ] && echo 'nothing lost' || echo 'LOST WORK')"
}

case ${1:-all} in
    copy-kills) copy_kills "${2:-100}" ;;
    race) race "${2:-100}" ;;
    audit-kills) audit_kills ;;
    full-disk) full_disk ;;
    all) copy_kills 100; race 100; audit_kills; full_disk ;;
    *) sed -n '2,16p' "$0"; exit 2 ;;
esac
