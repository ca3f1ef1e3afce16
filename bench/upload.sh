#!/usr/bin/env bash
# Sending a plan to the logger emulator pacing its replies at 115200 baud, against the time the
# protocol itself needs on that line: every request byte paced at 2 ms (the erase 1 + 5 bytes,
# a project frame 26 + 5, a plot-name frame of k names 11 + 8k + 5, the closing command 5),
# every reply byte at 10 bits per byte (5 bytes each: the replies carry no data), and the
# 0.5 s pause before the erase. The logger answers at once, so the erase's reply wait is the
# time of its reply on the line. One line for the example plan, one for the largest plan the
# logger takes (99 projects, 1500 plots).
# The processor time (user + system) of talmaro-cli is given as a share of the wall time.
# Usage: bench/upload.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
export HOME=$work
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
"$build/talmaro-make-examples" --big-plan "$work/big.pla" >/dev/null

upload() {  # upload PLAN.pla LABEL
  # The plot counts of the projects; this run also prepares the data root, outside the timing.
  local plots
  plots=$("$build/talmaro-cli" plan-show "$1" | awk -F'\t' 'NF == 9 { print $4 }')
  rm -f "$work/logger"
  "$build/talmaro-cli" emulate --baud 115200 --link "$work/logger" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 50); do [ -e "$work/logger" ] && break; sleep 0.1; done
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%U %S' -o "$work/cpu" "$build/talmaro-cli" send-plan "$1" --device "$work/logger" >/dev/null 2>&1
  end=$(date +%s.%N)
  local cpu
  cpu=$(tail -n 1 "$work/cpu" | awk '{ print $1 + $2 }')
  kill $pid; wait $pid 2>/dev/null || true; pid=
  printf '%s\n' $plots | awk -v start="$start" -v end="$end" -v label="$2" -v cpu="$cpu" '
    { projects++; total += $1; frames = int(($1 + 9) / 10); nameFrames += frames
      requestBytes += 31 + frames * 16 + $1 * 8 }
    END {
      pace = 0.002; byte = 10 / 115200
      requestBytes += 6 + 5          # erase and closing command
      replies = (1 + projects + nameFrames) * 5
      protocol = requestBytes * pace + replies * byte + 0.5
      measured = end - start
      printf "upload %s (%d projects, %d plots) at 115200 baud: %.2f s, protocol time %.2f s, ratio %.3f, processor %.2f s (%.1f %% of the wall time)\n",
        label, projects, total, measured, protocol, measured / protocol, cpu, 100 * cpu / measured }'
}

upload "$root/examples/field-day.pla" field-day.pla
upload "$work/big.pla" "the largest plan"
