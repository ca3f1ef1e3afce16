#!/usr/bin/env bash
# Start-up of the desktop program to its main window painted, against a bare Qt main window
# (talmaro-bench-bare-window) painted, both offscreen, measured in turns in one run.
# Each time is process start to process end: with TALMARO_QUIT_AFTER_START=1 the program
# skips the splash's 3 s wait and quits at the first paint of its main window; the bare window
# quits the same way. The data root is prepared by a first run (folders, language files,
# examples), as it is at every start after the first. The figure is the median of ROUNDS.
# Usage: bench/startup.sh [ROUNDS]   (default 15; needs a build in build/)
set -euo pipefail
rounds=${1:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} TALMARO_QUIT_AFTER_START=1
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Milliseconds that the command takes from start to end; fails when the command fails.
elapsed() {
  local start end
  start=$(date +%s%N)
  timeout 30 "$@" >/dev/null 2>&1 || { echo "bench/startup.sh: $1 failed or hung" >&2; return 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

elapsed "$root/build/talmaro" >/dev/null  # first start: prepares the data root
elapsed "$root/build/talmaro-bench-bare-window" >/dev/null
program=()
bare=()
for _ in $(seq "$rounds"); do
  program+=("$(elapsed "$root/build/talmaro")")
  bare+=("$(elapsed "$root/build/talmaro-bench-bare-window")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v p="$(median "${program[@]}")" -v b="$(median "${bare[@]}")" -v n="$rounds" 'BEGIN {
  printf "start-up to main window painted (splash wait skipped, median of %d): talmaro %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", n, p / 1000, b / 1000, p / b }'
