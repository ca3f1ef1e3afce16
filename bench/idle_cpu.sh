#!/usr/bin/env bash
# The desktop program sitting idle after start-up, side by side with a bare Qt main window
# (talmaro-bench-bare-window --stay), both offscreen: the CPU time each uses over SECONDS, and
# the peak memory (VmHWM) of each at the end.
# Usage: bench/idle_cpu.sh [SECONDS]   (default 10; needs a build in build/)
set -euo pipefail
seconds=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
home=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$home"' EXIT
export HOME=$home QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$home/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$root/build/talmaro" >/dev/null 2>&1 &
program=$!
pids+=("$program")
"$root/build/talmaro-bench-bare-window" --stay >/dev/null 2>&1 &
bare=$!
pids+=("$bare")
sleep 4  # past the program's 3 s splash
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }
p0=$(ticks "$program")
b0=$(ticks "$bare")
sleep "$seconds"
p1=$(ticks "$program")
b1=$(ticks "$bare")
programPeak=$(peak "$program")
barePeak=$(peak "$bare")
awk -v p=$((p1 - p0)) -v b=$((b1 - b0)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    -v pp="$programPeak" -v bp="$barePeak" 'BEGIN {
  printf "idle CPU over %d s: talmaro %.2f s CPU = %.2f %% of one core, bare Qt window %.2f s = %.2f %% (%d and %d ticks at %d/s)\n",
    s, p / hz, 100 * p / hz / s, b / hz, 100 * b / hz / s, p, b, hz
  printf "peak memory (VmHWM) after start-up and %d s idle: talmaro %.1f MiB, bare Qt window %.1f MiB, ratio %.2f\n",
    s, pp / 1024, bp / 1024, pp / bp }'
