#!/usr/bin/env bash
# talmaro-cli against the logger emulator over a pseudo-terminal: identify, download, erase,
# and a download that fails.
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

echo "logger: $passed passed, $failed failed"
test "$failed" -eq 0
