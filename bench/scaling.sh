#!/usr/bin/env bash
# How the cost grows with the work: talmaro-cli's import (convert: read a .pen file into the
# project data file and write it back), analysis (the three tables of analyse), GIS export (a
# new GeoPackage with all three layers) and grid (the 0-10 cm surface on 2 m cells) of files of
# 15, 150 and 1500 penetrations made by the benchmark's file maker (positions spread over a
# field). Each figure is the median of ROUNDS whole runs less the median of as many runs of
# `talmaro-cli --version` (the program's start, the same for every size; for gis, which loads
# the GDAL module, a gis run that loads it and finds no file), and that per penetration: a flat
# last column is a cost that grows linearly with the work.
# Usage: bench/scaling.sh [ROUNDS]   (default 7; needs a build in build/)
set -euo pipefail
rounds=${1:-7}
root=$(cd "$(dirname "$0")/.." && pwd)
cli=$root/build/talmaro-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir "$HOME"

# Microseconds of one run of the command (its output thrown away); fails when it fails, unless
# $mayFail is set.
micros() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || [ -n "${mayFail:-}" ] || { echo "bench/scaling.sh: failed: $*" >&2; return 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The median of ROUNDS runs of the command, in microseconds; $out is removed before each run.
timed() {
  local runs=() i
  for i in $(seq "$rounds"); do
    rm -rf "$out"
    runs+=("$(micros "$@")")
  done
  median "${runs[@]}"
}

out=$work/none
"$cli" --version >/dev/null
start=$(timed "$cli" --version)
startGeo=$(mayFail=1 timed "$cli" gis "$work/no-such-file.pen" "$work/none.gpkg")
# Per job: the whole cost per penetration, and the cost each added penetration brings over the
# next smaller file (what stays when the fixed cost of a run is taken out). The grid's work is
# cells x penetrations (every cell weighs every point): its rows say so per cell as well, as
# the cost of each added penetration and cell. (The grid interpolates while GDAL loads, so its
# net time over a run that only loads GDAL is what the loading did not hide: the added column
# is the one that shows its growth.)
printf '%-8s %6s %10s %12s %16s %s\n' work pens "ms" "us per pen" "us per added pen" "(grid: cells, ns per added pen and cell)"
declare -A last_t last_n last_work
for size in "3 5" "15 10" "75 20"; do
  set -- $size
  pens=$(($1 * $2))
  pen=$work/field-$pens.pen
  "$root/build/talmaro-bench-pen-import" --write "$pen" "$1" "$2"
  for job in import analysis gis grid; do
    case $job in
      import) out=$work/out.pen; t=$(timed "$cli" convert "$pen" "$out") ;;
      analysis) out=$work/none; t=$(timed "$cli" analyse "$pen" --table plots) ;;
      gis) out=$work/out.gpkg; t=$(timed "$cli" gis "$pen" "$out") ;;
      grid) out=$work/out.tif; t=$(timed "$cli" grid "$pen" "$out" --cell 2) ;;
    esac
    case $job in gis) net=$((t - startGeo)) ;; *) net=$((t - start)) ;; esac
    [ "$net" -lt 0 ] && net=0
    cells=0
    if [ "$job" = grid ] && command -v gdalinfo >/dev/null; then
      "$cli" grid "$pen" "$out" --cell 2 >/dev/null 2>&1
      cells=$(gdalinfo "$out" | sed -n 's/^Size is \([0-9]*\), \([0-9]*\)/\1 \2/p' | awk '{ print $1 * $2 }')
    fi
    awk -v j="$job" -v n="$pens" -v t="$net" -v pt="${last_t[$job]:-}" -v pn="${last_n[$job]:-}" -v c="$cells" \
        -v pw="${last_work[$job]:-}" 'BEGIN {
      added = pt == "" ? "" : sprintf("%.1f", (t - pt) / (n - pn))
      extra = c > 0 ? sprintf("%d cells", c) : ""
      if (c > 0 && pw != "") extra = extra sprintf(", %.2f ns", (t - pt) * 1000 / (n * c - pw))
      printf "%-8s %6d %10.2f %12.1f %16s %s\n", j, n, t / 1000, t / n, added, extra }'
    last_t[$job]=$net
    last_n[$job]=$pens
    last_work[$job]=$((pens * cells))
  done
done
