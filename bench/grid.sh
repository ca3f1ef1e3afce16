#!/usr/bin/env bash
# talmaro-cli grid of the 1500-penetration file (75 plots of 20 over a field of about
# 550 m x 540 m, written by talmaro-bench-pen-import --write) onto a grid of 300 cells along its
# longer side, against gdal_grid -a invdist:power=2.0:smoothing=0.0 on the same points (projected
# with gdaltransform) and the same grid (size and extent read from talmaro-cli's GeoTIFF). Both
# are whole runs of the programs, both may use both cores (gdal_grid does by default), median
# of ROUNDS runs each, taken in turn.
# Usage: bench/grid.sh [ROUNDS] [BUILD_DIR]   (default 9, build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-9}
build=$(cd "${2:-$root/build}" && pwd)
work=$(mktemp -d)
export HOME=$work
trap 'rm -rf "$work"' EXIT
"$build/talmaro-bench-pen-import" --write "$work/big.pen"

# The points as gdal_grid takes them: metres in UTM 31N, the cone index of 0-10 cm in MPa
# (the mean of the readings at 0..9 cm, 1 MPa = 100 N with the file's 1 cm² cone).
tr -d '\r' < "$work/big.pen" | awk -F'\t' 'NF > 80 {
    sum = 0; for (d = 1; d <= 10; d++) sum += $d
    split($NF, p, " "); lat = substr(p[1], 2) + p[2] / 60; lon = substr(p[3], 2) + p[4] / 60
    printf "%.10f %.10f %.6f\n", lon, lat, sum / 10 / 100 }' > "$work/lonlat.txt"
cut -d' ' -f1,2 "$work/lonlat.txt" | gdaltransform -s_srs EPSG:4326 -t_srs EPSG:32631 > "$work/xy.txt"
paste -d' ' "$work/xy.txt" "$work/lonlat.txt" |
  awk 'BEGIN { print "x,y,z" } { printf "%.6f,%.6f,%s\n", $1, $2, $6 }' > "$work/points.csv"
cat > "$work/points.vrt" <<END
<OGRVRTDataSource><OGRVRTLayer name="points"><SrcDataSource>$work/points.csv</SrcDataSource>
<GeometryType>wkbPoint</GeometryType><GeometryField encoding="PointFromColumns" x="x" y="y" z="z"/>
</OGRVRTLayer></OGRVRTDataSource>
END
# 300 cells along the longer side of the points' extent.
cell=$(awk -F, 'NR > 1 { if (NR == 2 || $1 < w) w = $1; if (NR == 2 || $1 > e) e = $1
                         if (NR == 2 || $2 < s) s = $2; if (NR == 2 || $2 > n) n = $2 }
               END { d = (e - w > n - s ? e - w : n - s); printf "%.9f", d / 300 * (1 + 1e-6) }' "$work/points.csv")

ours() { "$build/talmaro-cli" grid "$work/big.pen" "$work/ours.tif" --cell "$cell" --layer 0-10; }
ours
info=$(gdalinfo "$work/ours.tif")
read -r cols rows <<<"$(sed -n 's/^Size is \([0-9]*\), \([0-9]*\)/\1 \2/p' <<<"$info")"
read -r west north <<<"$(sed -n 's/^Origin = (\(.*\),\(.*\))/\1 \2/p' <<<"$info")"
size=$(sed -n 's/^Pixel Size = (\(.*\),.*)/\1/p' <<<"$info")
east=$(awk -v w="$west" -v c="$size" -v n="$cols" 'BEGIN { printf "%.10f", w + n * c }')
south=$(awk -v s="$north" -v c="$size" -v n="$rows" 'BEGIN { printf "%.10f", s - n * c }')
theirs() {
  gdal_grid -q -a invdist:power=2.0:smoothing=0.0 -txe "$west" "$east" -tye "$north" "$south" \
    -outsize "$cols" "$rows" -ot Float32 -l points "$work/points.vrt" "$work/theirs.tif"
}
elapsed() {  # elapsed COMMAND: seconds
  local start end
  # Each run starts with nothing left to write back: on ext4 an fsync (talmaro-cli syncs its
  # file before putting it in place; gdal_grid does not) also writes out the other program's
  # unsynced file of the round before, which would count against the one that syncs.
  sync
  start=$(date +%s.%N); "$@" >/dev/null 2>&1; end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
theirs
: > "$work/ours.txt"; : > "$work/theirs.txt"
for _ in $(seq "$rounds"); do
  elapsed ours >> "$work/ours.txt"
  elapsed theirs >> "$work/theirs.txt"
done
a=$(median < "$work/ours.txt")
b=$(median < "$work/theirs.txt")
awk -v a="$a" -v b="$b" -v c="$cols" -v r="$rows" -v n="$(($(wc -l < "$work/points.csv") - 1))" 'BEGIN {
  printf "grid of %d penetrations onto %d x %d cells (IDW power 2): talmaro-cli grid %.1f ms, gdal_grid %.1f ms, ratio %.2f\n",
    n, c, r, a * 1000, b * 1000, a / b }'
