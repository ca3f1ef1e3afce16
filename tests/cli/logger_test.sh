#!/usr/bin/env bash
# talmaro-cli against the logger emulator over a pseudo-terminal: identify, download, erase,
# a download that fails, and send-plan with the plan read back.
# Usage: logger_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
home=$(mktemp -d)
export HOME=$home
emulator_pid=
cleanup() {
  [ -n "$emulator_pid" ] && kill "$emulator_pid" 2>/dev/null && wait "$emulator_pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
passed=0
failed=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
start_emulator() {  # start_emulator ARGS...: a fresh emulator on $home/logger
  [ -n "$emulator_pid" ] && kill "$emulator_pid" 2>/dev/null && wait "$emulator_pid" 2>/dev/null
  rm -f "$home/logger"
  "$cli" emulate --link "$home/logger" "$@" >/dev/null 2>&1 &
  emulator_pid=$!
  for _ in $(seq 50); do [ -e "$home/logger" ] && return 0; sleep 0.1; done
  echo "emulator did not start"; return 1
}

start_emulator --pen "$examples/broadbalk-2023.pen" --pen "$examples/foulum-v5.pen"
ident=$("$cli" identify --device "$home/logger")
check "identify exit 0" test $? -eq 0
check "identify prints three lines" test "$(printf '%s\n' "$ident" | wc -l)" -eq 3

mkdir -p "$home/dl"
touch "$home/dl/BROADBLK.pen"  # an existing file is never overwritten
"$cli" download --dir "$home/dl" --device "$home/logger" >/dev/null 2>&1
check "download exit 0" test $? -eq 0
check "existing file kept" test ! -s "$home/dl/BROADBLK.pen"
"$cli" convert "$examples/broadbalk-2023.pen" "$home/broadbalk.pen"
"$cli" convert "$examples/foulum-v5.pen" "$home/foulum.pen"
# The download carries the logger's serial number; the rest is the projects as the logger holds them.
strip_serial() { sed 's/^SONDEX SERIALNR:.*//' "$1"; }
check "first project downloaded exactly" test "$(strip_serial "$home/dl/BROADBLK-2.pen")" = "$(strip_serial "$home/broadbalk.pen")"
check "second project downloaded exactly" test "$(strip_serial "$home/dl/FOULUM-1.pen")" = "$(strip_serial "$home/foulum.pen")"

"$cli" erase --device "$home/logger" >/dev/null 2>&1
check "erase exit 0" test $? -eq 0
msg=$("$cli" download --dir "$home/dl" --device "$home/logger" 2>&1 >/dev/null)
check "empty logger downloads nothing" test $? -eq 0
check "empty logger says so" test -n "$msg"

start_emulator --pen "$examples/foulum-v5.pen" --fault "no-reply:0x47@3"
msg=$("$cli" download --dir "$home/dl" --device "$home/logger" 2>&1 >/dev/null)
check "a failed download exits 1" test $? -eq 1
check "a failed download reports twice" test "$(printf '%s\n' "$msg" | grep -vc 'please wait')" -eq 2

"$cli" identify --device "$home/nothing-here" >/dev/null 2>&1
check "no logger exits 1" test $? -eq 1

# Send the example plan, have the logger measure it, read it back: every planned project and
# plot comes back under its planned name, dated today.
start_emulator --measure
"$cli" send-plan "$examples/field-day.pla" --device "$home/logger" >/dev/null 2>&1
check "send-plan exit 0" test $? -eq 0
today=$(date +%d-%m-%y)
mkdir -p "$home/planned"
downloaded=$("$cli" download --dir "$home/planned" --device "$home/logger" 2>/dev/null)
check "download of the measured plan exit 0" test $? -eq 0
# "P n name" per project and "n q name" per plot, names without trailing blanks.
planned=$("$cli" plan-show "$examples/field-day.pla" |
  awk -F'\t' '{ sub(/ +$/, "", $NF) } NF == 9 { print "P", $1, $2 } NF == 3 { print $1, $2, $3 }')
measured=$(n=0; printf '%s\n' "$downloaded" | while read -r pen; do
  n=$((n + 1))
  tr -d '\r' <"$pen" | awk -F'\t' -v n="$n" '{ sub(/ +$/, "", $2) }
    $1 == "PROJECT NAME:" { print "P", n, $2 }
    $1 ~ /^PLOTNAME / { split($1, w, " "); print n, w[2], $2 }'
done)
check "the measured plan carries the planned names" test "$(sort <<<"$measured")" = "$(sort <<<"$planned")"
dates=$(printf '%s\n' "$downloaded" | while read -r pen; do tr -d '\r' <"$pen"; done | grep '^PLOTDATE' | cut -f2 | sort -u)
check "the plots are dated today" test "$dates" = "$today"

start_emulator --fault "no-reply:0x46@2"
msg=$("$cli" send-plan "$examples/field-day.pla" --device "$home/logger" 2>&1 >/dev/null)
check "a failed send-plan exits 1" test $? -eq 1
check "a failed send-plan says so" test "$(printf '%s\n' "$msg" | tail -n 1)" = "Sending the plan to the logger failed."
"$cli" send-plan "$examples/foulum-v5.pen" --device "$home/logger" >/dev/null 2>&1
check "send-plan of a file that is no plan exits 1" test $? -eq 1

# A reply cut off in the middle, and a stray header: the download fails; the same logger
# then answers identify, download and send-plan.
for fault in "cut:0x47@3:64" "stray-header:0x47@3"; do
  start_emulator --pen "$examples/foulum-v5.pen" --fault "$fault"
  "$cli" download --dir "$home/dl" --device "$home/logger" >/dev/null 2>&1
  check "$fault: the download fails" test $? -eq 1
  "$cli" identify --device "$home/logger" >/dev/null 2>&1
  check "$fault: identify afterwards" test $? -eq 0
  rm -rf "$home/again" && mkdir -p "$home/again"
  "$cli" download --dir "$home/again" --device "$home/logger" >/dev/null 2>&1
  check "$fault: download afterwards" test $? -eq 0
  check "$fault: the project downloaded" test -s "$home/again/FOULUM-1.pen"
  "$cli" send-plan "$examples/field-day.pla" --device "$home/logger" >/dev/null 2>&1
  check "$fault: send-plan afterwards" test $? -eq 0
done

# A working file that cannot take the download (a full disk: here a limit on the size of the
# files the run may write) is reported as such, not as a reply out of order.
start_emulator --pen "$examples/broadbalk-2023.pen"
msg=$( (trap '' XFSZ; ulimit -f 2; "$cli" download --dir "$home/dl" --device "$home/logger" --lang en 2>&1 >/dev/null) )
check "a download onto a full disk exits 1" test $? -eq 1
check "a download onto a full disk names the working file" \
  grep -qxF "$(sed -n 114p "$examples/../lang/en.txt")" <<<"$msg"
check "a download onto a full disk is no reply out of order" test -z "$(grep 'out of order' <<<"$msg")"

# A port that another talmaro-cli holds (a download waiting for a slow reply) is reported as in
# use, naming the process, not as a missing logger.
start_emulator --pen "$examples/broadbalk-2023.pen" --fault "delay:0x47:6"
mkdir -p "$home/held" "$home/other"
HOME=$home/other "$cli" download --dir "$home/held" --device "$home/logger" >/dev/null 2>&1 &
downloader=$!
sleep 2
msg=$("$cli" identify --device "$home/logger" --lang en 2>&1 >/dev/null)
check "identify on a port in use exits 1" test $? -eq 1
check "identify on a port in use says so" grep -q "in use by another program" <<<"$msg"
check "identify on a port in use names the process" grep -q "$downloader (talmaro-cli)" <<<"$msg"
kill "$downloader" 2>/dev/null; wait "$downloader" 2>/dev/null

# While another program holds the data folder, the commands that write there refuse (UI text
# 123); identify, which only reads, still works.
if command -v flock >/dev/null; then
  start_emulator --pen "$examples/foulum-v5.pen"
  lock="$home/Korvan Talmaro 6 Data/talmaro.lock"
  flock -o "$lock" sleep 30 &  # the lock stays with flock itself
  holder=$!
  for _ in $(seq 50); do flock -n "$lock" true || break; sleep 0.1; done
  msg=$("$cli" download --dir "$home/dl" --device "$home/logger" --lang en 2>&1 >/dev/null)
  check "download beside a running program exits 1" test $? -eq 1
  check "download beside a running program says why" test "$msg" = "$(sed -n 125p "$examples/../lang/en.txt")"
  "$cli" send-plan "$examples/field-day.pla" --device "$home/logger" >/dev/null 2>&1
  check "send-plan beside a running program exits 1" test $? -eq 1
  "$cli" identify --device "$home/logger" >/dev/null 2>&1
  check "identify beside a running program works" test $? -eq 0
  kill "$holder"; wait "$holder" 2>/dev/null
  "$cli" erase --device "$home/logger" >/dev/null 2>&1
  check "erase once the lock is free" test $? -eq 0
fi

echo "logger: $passed passed, $failed failed"
test "$failed" -eq 0
