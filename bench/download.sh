#!/usr/bin/env bash
# Downloading 1500 penetrations from the logger emulator pacing its replies at 115200 baud,
# against the time the protocol itself needs on that line: every request byte paced at 2 ms,
# every reply byte at 10 bits per byte, and the four fixed 0.5 s pauses before the requests.
# The processor time (user + system) of talmaro-cli is given as a share of the wall time.
# Usage: bench/download.sh   (needs a build in build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
export HOME=$work
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
"$root/build/talmaro-bench-pen-import" --write "$work/big.pen"
"$root/build/talmaro-cli" emulate --baud 115200 --pen "$work/big.pen" --link "$work/logger" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 50); do [ -e "$work/logger" ] && break; sleep 0.1; done
mkdir "$work/dl"
start=$(date +%s.%N)
/usr/bin/time -f '%U %S' -o "$work/cpu" \
  "$root/build/talmaro-cli" download --dir "$work/dl" --device "$work/logger" >/dev/null 2>&1
end=$(date +%s.%N)
read -r user system < <(tail -n 1 "$work/cpu")
awk -v start="$start" -v end="$end" -v cpu="$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')" 'BEGIN {
  pace = 0.002; byte = 10 / 115200
  # requests: identity and summary (5 bytes), one directory entry (7), 1500 penetrations (9)
  requests = (5 + 5 + 7 + 1500 * 9) * pace
  # replies: identity and summary (14), directory (15), penetrations: 178 data bytes + 5,
  # plus 20 header bytes once and 14 plot bytes for each of the 75 plots
  replies = (14 + 14 + 15 + 1500 * 183 + 20 + 75 * 14) * byte
  pauses = 4 * 0.5
  protocol = requests + replies + pauses
  measured = end - start
  printf "download 1500 penetrations at 115200 baud: %.1f s, protocol time %.1f s, ratio %.3f, processor %.2f s (%.1f %% of the wall time)\n",
    measured, protocol, measured / protocol, cpu, 100 * cpu / measured }'
