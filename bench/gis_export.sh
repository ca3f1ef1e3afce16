#!/usr/bin/env bash
# The GeoPackage export of the 1500-penetration file (75 plots of 20, 121,500 readings) by
# talmaro-cli gis, against ogr2ogr writing the same rows (penetrations, plots, readings) from
# CSV files into a GeoPackage, side by side; whole runs of both programs, median of ROUNDS.
# Usage: bench/gis_export.sh [ROUNDS]   (needs a build in build/ and gdal-bin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
work=$(mktemp -d)
export HOME=$work
trap 'rm -rf "$work"' EXIT
cli=$root/build/talmaro-cli
"$root/build/talmaro-bench-pen-import" --write "$work/big.pen"
# A first, untimed run prepares the data root and gives the rows for the CSV files.
"$cli" gis "$work/big.pen" "$work/rows.gpkg" 2>/dev/null
mkdir "$work/csv"
for table in penetrations plots readings; do
  ogr2ogr -f CSV "$work/csv/$table.csv" "$work/rows.gpkg" "$table" -lco GEOMETRY=AS_WKT
done
readings=$(ogrinfo -ro -so "$work/rows.gpkg" readings | sed -n 's/^Feature Count: //p')

seconds() {  # seconds COMMAND...: the wall time of one run
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ours=()
theirs=()
for _ in $(seq "$rounds"); do
  rm -f "$work/ours.gpkg" "$work/theirs.gpkg"
  ours+=("$(seconds "$cli" gis "$work/big.pen" "$work/ours.gpkg")")
  theirs+=("$(seconds ogr2ogr -f GPKG "$work/theirs.gpkg" "$work/csv" -a_srs EPSG:4326 \
    -oo GEOM_POSSIBLE_NAMES=WKT -oo KEEP_GEOM_COLUMNS=NO -oo AUTODETECT_TYPE=YES)")
done
a=$(printf '%s\n' "${ours[@]}" | median)
b=$(printf '%s\n' "${theirs[@]}" | median)
awk -v a="$a" -v b="$b" -v n="$readings" 'BEGIN {
  printf "gis export to GeoPackage, 1500 penetrations (%d readings): talmaro-cli gis %.3f s, ogr2ogr from CSV %.3f s, ratio %.2f\n", n, a, b, a / b }'
