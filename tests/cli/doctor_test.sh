#!/usr/bin/env bash
# talmaro-cli doctor: the logger emulator on a pseudo-terminal answers; a device this user may
# not open gets the reason and a remedy; a device another program holds names that program.
# Usage: doctor_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
home=$(mktemp -d)
chmod 755 "$home"
export HOME=$home
emulator_pid=
holder_pid=
cleanup() {
  [ -n "$emulator_pid" ] && kill "$emulator_pid" 2>/dev/null && wait "$emulator_pid" 2>/dev/null
  [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null && wait "$holder_pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
passed=0
failed=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
contains() { case "$1" in *"$2"*) return 0 ;; *) echo "   missing \"$2\" in:"; printf '%s\n' "$1" | sed 's/^/   | /'; return 1 ;; esac; }

# The emulator answers on its pseudo-terminal.
"$cli" emulate --link "$home/logger" --serial 4711 >/dev/null 2>&1 &
emulator_pid=$!
for _ in $(seq 50); do [ -e "$home/logger" ] && break; sleep 0.1; done
out=$("$cli" doctor --device "$home/logger" 2>&1)
status=$?
check "doctor with a logger exits 0" test "$status" -eq 0
check "doctor names the chosen device" contains "$out" "$home/logger"
check "doctor says the user may open it" contains "$out" "access: you may open it"
check "doctor reports the logger's serial number" contains "$out" "The logger answered on $home/logger: serial number 4711."

# A device that is not there.
out=$("$cli" doctor --device "$home/no-such-device" 2>&1)
check "doctor without a device exits 1" test $? -eq 1
check "doctor says the device is missing" contains "$out" "not found"

# A device this user may not open: as root, the check runs as an unprivileged user on a file
# only root may open; otherwise on a file without any permission.
device=$home/ttyDENIED
: > "$device"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chown root:root "$device"; chmod 600 "$device"
  export HOME=$home/nobody; mkdir -p "$HOME"; chmod 777 "$HOME"
  out=$(setpriv --reuid=nobody --regid=nogroup --clear-groups "$cli" doctor --device "$device" 2>&1)
  status=$?
  export HOME=$home
else
  chmod 000 "$device"
  out=$("$cli" doctor --device "$device" 2>&1)
  status=$?
fi
check "doctor on a refused device exits 1" test "$status" -eq 1
check "doctor says why the device is refused" contains "$out" "access: refused (Permission denied)"
check "doctor gives a remedy" contains "$out" "remedy:"

# A device another program holds open.
held=$home/ttyHELD
: > "$held"
sleep 60 < "$held" &
holder_pid=$!
sleep 0.2
out=$("$cli" doctor --device "$held" 2>&1)
check "doctor names the program that holds the device" contains "$out" "held by sleep (pid $holder_pid)"

echo "doctor: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
