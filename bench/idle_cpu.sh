#!/usr/bin/env bash
# Measures the desktop program's CPU use while it sits idle after start-up.
# Usage: bench/idle_cpu.sh [SECONDS]   (default 10; needs a build in build/)
set -euo pipefail
seconds=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$root/build/talmaro" >/dev/null 2>&1 &
pid=$!
sleep 4  # past the splash
hz=$(getconf CLK_TCK)
t0=$(awk '{print $14+$15}' /proc/$pid/stat)
sleep "$seconds"
t1=$(awk '{print $14+$15}' /proc/$pid/stat)
peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
kill $pid; wait $pid 2>/dev/null || true
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" -v peak="$peak" 'BEGIN {
  printf "idle CPU over %d s: %.2f %% of one core (%d ticks at %d/s); peak memory %d KiB\n", s, 100 * d / hz / s, d, hz, peak }'
