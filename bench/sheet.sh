#!/usr/bin/env bash
# The spreadsheet export of a season: 1000 files of 75 penetrations (5 plots of 15, each file
# its own logger serial number) into one table by talmaro-cli sheet: the long CSV (a row per
# reading), the wide CSV (a row per penetration) and the XLSX, which a season's long table does
# not fit (refused before any work). Prints the wall time and the peak memory (maximum
# resident set, /usr/bin/time -v) of each run and the size of what it wrote.
# Usage: bench/sheet.sh [FILES]   (needs a build in build/ and /usr/bin/time)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
files=${1:-1000}
work=$(mktemp -d)
export HOME=$work
trap 'rm -rf "$work"' EXIT
cli=$root/build/talmaro-cli
"$root/build/talmaro-bench-pen-import" --write "$work/base.pen" 5 15
inputs=()
for i in $(seq 1 "$files"); do
  sed "s/SERIALNR:\t[0-9]*/SERIALNR:\t$((100000 + i))/" "$work/base.pen" > "$work/day-$i.pen"
  inputs+=("$work/day-$i.pen")
done

measure() {  # measure NAME OUT ARGS...
  local name=$1 out=$2; shift 2
  /usr/bin/time -v "$cli" sheet "${inputs[@]}" "$out" "$@" >/dev/null 2>"$work/time.txt" || true
  local wall peak size
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  size=$( [ -f "$out" ] && du -m "$out" | cut -f1 || echo "-")
  echo "sheet of $files files ($((files * 75)) penetrations), $name: wall $wall, peak memory $((peak / 1024)) MiB, file $size MB"
  rm -f "$out"
}
measure "long CSV" "$work/long.csv" --table long
measure "wide CSV" "$work/wide.csv"
measure "XLSX (refused: the long table does not fit a sheet)" "$work/season.xlsx"
