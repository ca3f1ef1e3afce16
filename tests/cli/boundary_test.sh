#!/usr/bin/env bash
# talmaro-cli with a field boundary: the clipped grid against gdal_grid followed by gdalwarp
# -cutline, cell by cell; the hectares of area; the map; the refusals. Hand-made boundaries
# around the example field (UTM 31N): a square with a hole, an L shape, a multipolygon, the L
# in another coordinate system, one far away, and a file without a polygon. No edge runs through
# a cell centre: there GDAL's rasteriser and gdalwarp's cutline break the tie differently.
# Usage: boundary_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
pen=$examples/flevoland-grid-2024.pen

polygon_file() {  # polygon_file NAME EPSG GEOMETRY-JSON
  printf '{"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::%s"}},"features":[{"type":"Feature","properties":{},"geometry":%s}]}\n' \
    "$2" "$3" > "$home/$1.geojson"
}
polygon_file square 32631 '{"type":"Polygon","coordinates":[[[672400,5822580],[672760,5822580],[672760,5822860],[672400,5822860],[672400,5822580]],[[672520,5822680],[672620,5822680],[672620,5822760],[672520,5822760],[672520,5822680]]]}'
polygon_file ell 32631 '{"type":"Polygon","coordinates":[[[672420,5822590],[672580,5822590],[672580,5822721],[672740,5822721],[672740,5822850],[672420,5822850],[672420,5822590]]]}'
polygon_file multi 32631 '{"type":"MultiPolygon","coordinates":[[[[672420,5822590],[672500,5822590],[672500,5822850],[672420,5822850],[672420,5822590]]],[[[672651,5822590],[672740,5822590],[672740,5822850],[672651,5822850],[672651,5822590]]]]}'
polygon_file far 32631 '{"type":"Polygon","coordinates":[[[682400,5832580],[682760,5832580],[682760,5832860],[682400,5832860],[682400,5832580]]]}'
polygon_file point 4326 '{"type":"Point","coordinates":[5.544,52.527]}'
ogr2ogr -q -t_srs EPSG:28992 "$home/ell-rd.geojson" "$home/ell.geojson"
check "the L in EPSG:28992 is another system" grep -q "28992" "$home/ell-rd.geojson"

# The example's points in the zone with their peaks in newtons, as gdal_grid reads them.
degrees() { awk '{ lat = substr($1, 2) + $2 / 60; lon = substr($3, 2) + $4 / 60
  if (substr($1, 1, 1) == "S") lat = -lat; if (substr($3, 1, 1) == "W") lon = -lon
  printf "%.10f %.10f\n", lon, lat }'; }
tr -d '\r' < "$pen" | awk -F'\t' 'NF > 80 { print $NF }' | degrees |
  gdaltransform -s_srs EPSG:4326 -t_srs EPSG:32631 > "$home/xy.txt"
"$cli" analyse "$pen" --unit N --table hardpan | tr -d '\r' | awk -F, 'NR > 1 { print $9 }' > "$home/peaks.txt"
paste -d' ' "$home/xy.txt" "$home/peaks.txt" |
  awk 'BEGIN { print "x,y,z" } $1 > 1000 && $4 != "" { printf "%.6f,%.6f,%s\n", $1, $2, $4 }' > "$home/points.csv"
cat > "$home/points.vrt" <<END
<OGRVRTDataSource><OGRVRTLayer name="points"><SrcDataSource>$home/points.csv</SrcDataSource>
<GeometryType>wkbPoint</GeometryType><GeometryField encoding="PointFromColumns" x="x" y="y" z="z"/>
</OGRVRTLayer></OGRVRTDataSource>
END

# compare_with_gdal NAME BOUNDARY: our clipped grid against gdal_grid over the same extent and
# size, cut by gdalwarp -cutline BOUNDARY -dstnodata nan.
compare_with_gdal() {
  local name=$1 boundary=$2
  "$cli" grid "$pen" "$home/$name.tif" --quantity peak --unit N --cell 4 --boundary "$boundary" 2>"$home/err.txt"
  check "$name: grid exits 0" test $? -eq 0
  check "$name: grid names the boundary" grep -q "Boundary: $boundary" "$home/err.txt"
  local info size origin cols rows west north east south
  info=$(gdalinfo "$home/$name.tif")
  check "$name: BOUNDARY metadata" grep -q "BOUNDARY=$(basename "$boundary")" <<<"$info"
  read -r cols rows <<<"$(sed -n 's/^Size is \([0-9]*\), \([0-9]*\)/\1 \2/p' <<<"$info")"
  read -r west north <<<"$(sed -n 's/^Origin = (\(.*\),\(.*\))/\1 \2/p' <<<"$info")"
  east=$(awk -v w="$west" -v n="$cols" 'BEGIN { printf "%.6f", w + n * 4 }')
  south=$(awk -v s="$north" -v n="$rows" 'BEGIN { printf "%.6f", s - n * 4 }')
  gdal_grid -q --config GDAL_USE_AVX NO --config GDAL_USE_SSE NO -a invdist:power=2.0:smoothing=0.0 \
    -txe "$west" "$east" -tye "$north" "$south" -outsize "$cols" "$rows" -ot Float32 -a_srs EPSG:32631 \
    -l points "$home/points.vrt" "$home/gdal-$name.tif"
  gdalwarp -q -overwrite -cutline "$boundary" -dstnodata nan -te "$west" "$south" "$east" "$north" \
    -ts "$cols" "$rows" "$home/gdal-$name.tif" "$home/cut-$name.tif"
  gdal_translate -q -of XYZ "$home/$name.tif" "$home/ours.xyz"
  gdal_translate -q -of XYZ "$home/cut-$name.tif" "$home/gdal.xyz"
  local verdict
  verdict=$(paste -d' ' "$home/ours.xyz" "$home/gdal.xyz" | awk '
    { a = tolower($3); b = tolower($6)
      dx = $1 - $4; dy = $2 - $5; if (dx * dx + dy * dy > 1e-6) { place++; next }
      if ((a ~ /nan/) != (b ~ /nan/)) { mask++; next }
      if (a ~ /nan/) { out++; next }
      in_++; d = $3 - $6; if (d < 0) d = -d; if (d > worst) worst = d }
    END { printf "%d %d %d %d %.7f", place, mask, in_, out, worst }')
  local place mask inside outside worst
  read -r place mask inside outside worst <<<"$verdict"
  check "$name: the same cells ($place apart)" test "$place" -eq 0
  check "$name: the same cells inside and outside as gdalwarp -cutline ($mask differ)" test "$mask" -eq 0
  check "$name: cells inside and outside ($inside, $outside)" test "$inside" -gt 100 -a "$outside" -gt 10
  check "$name: inside within 1e-3 N of gdal_grid (worst $worst)" awk -v w="$worst" 'BEGIN { exit !(w <= 1e-3) }'
}
compare_with_gdal square "$home/square.geojson"
compare_with_gdal ell "$home/ell.geojson"
compare_with_gdal multi "$home/multi.geojson"
compare_with_gdal ell-rd "$home/ell-rd.geojson"

# The grid's corner is the boundary's north-west corner.
check "square grid starts at the boundary's corner" \
  grep -q "^Origin = (672400.000000000000000,5822860.000000000000000)" <<<"$(gdalinfo "$home/square.tif")"

# area: one row per layer and one for the hardpan, the field's hectares from the boundary.
out=$("$cli" area "$pen" --boundary "$home/square.geojson" 2>"$home/err.txt")
check "area exits 0" test $? -eq 0
same "area header" "layer,field_ha,cells,at_or_above_ha,at_or_above_pct,median_hardpan_top,median_hardpan_bottom,threshold,unit,boundary" \
  "$(head -1 <<<"$out" | tr -d '\r')"
same "area layers" "0-10 10-20 20-30 30-40 40-60 60-80 hardpan" "$(tr -d '\r' <<<"$out" | awk -F, 'NR > 1 { printf "%s%s", s, $1; s = " " }')"
# 360 x 280 m less the 100 x 80 m hole: 9.28 ha, 23200 cells of 2 m.
same "area of the square with a hole" "9.28,23200" "$(tr -d '\r' <<<"$out" | awk -F, 'NR == 2 { print $2 "," $3 }')"
check "area names the boundary" test "$(tr -d '\r' <<<"$out" | awk -F, 'NR == 2 { print $10 }')" = "square.geojson"
check "area tells the penetrations outside" grep -q "outside the boundary: 8" "$home/err.txt"
# Hectares are the cells at or above times the cell area, the share of the cells.
check "area hectares and share agree" bash -c "tr -d '\r' <<<'$out' | awk -F, 'NR > 1 { if (\$5 != sprintf(\"%.1f\", 100 * \$4 / \$2 + 0) && \$4 > 0.05) bad++ } END { exit bad > 0 }'"
hardpan=$(tr -d '\r' <<<"$out" | awk -F, '$1 == "hardpan" { print $6 "," $7 }')
check "area hardpan medians ($hardpan)" test -n "${hardpan%,}"
# The L shape in UTM and in EPSG:28992: the same field.
a=$("$cli" area "$pen" --boundary "$home/ell.geojson" 2>/dev/null | tr -d '\r' | awk -F, 'NR == 2 { print $2 }')
b=$("$cli" area "$pen" --boundary "$home/ell-rd.geojson" 2>/dev/null | tr -d '\r' | awk -F, 'NR == 2 { print $2 }')
same "the L has 6.22 ha" "6.22" "$a"
same "the L in another system has the same hectares" "$a" "$b"
# Shapefile, KML and a GeoPackage whose first layer holds points: the same field.
ogr2ogr -q "$home/ell.shp" "$home/ell.geojson"
ogr2ogr -q "$home/ell.kml" "$home/ell.geojson"
ogr2ogr -q -f GPKG -nln stakes "$home/fields.gpkg" "$home/point.geojson"
ogr2ogr -q -update -nln field "$home/fields.gpkg" "$home/ell.geojson"
for file in ell.shp ell.kml fields.gpkg; do
  c=$("$cli" area "$pen" --boundary "$home/$file" 2>/dev/null | tr -d '\r' | awk -F, 'NR == 2 { print $2 }')
  same "the L from $file" "$a" "$c"
done
c=$("$cli" area "$pen" --boundary "$home/fields.gpkg" --boundary-layer field 2>/dev/null | tr -d '\r' | awk -F, 'NR == 2 { print $2 }')
same "the L from the GeoPackage's layer named" "$a" "$c"

# Without a boundary the hull is the field; JSON as asked.
# area of several files: one field; a second copy of every penetration changes no cell.
cp "$pen" "$home/again.pen"
same "area of two files is the area of their penetrations" "$(tr -d '\r' <<<"$out")" \
  "$("$cli" area "$pen" "$home/again.pen" --boundary "$home/square.geojson" 2>/dev/null | tr -d '\r')"
"$cli" area "$pen" "$pen" >/dev/null 2>"$home/err.txt"
check "area of one file given twice: exit 2" test $? -eq 2
check "area of one file given twice: says so" grep -q "given twice" "$home/err.txt"
json=$("$cli" area "$pen" --format json)
check "area json names the hull" grep -q '"boundary": "hull"' <<<"$json"
check "area json has the hardpan row" grep -q '"layer": "hardpan"' <<<"$json"

# The map with a boundary: written, and names it.
env -u DISPLAY -u WAYLAND_DISPLAY "$cli" map "$pen" "$home/map.png" --surface --boundary "$home/square.geojson" \
  2>"$home/err.txt"
check "map with a boundary exits 0" test $? -eq 0
check "map names the boundary" grep -q "Boundary: $home/square.geojson" "$home/err.txt"
check "map is written" test -s "$home/map.png"

# Refusals: exit 1, the file and the fault named, nothing written.
refused() {  # refused NAME EXPECTED-TEXT ARGS...
  local name=$1 expected=$2; shift 2
  local msg
  msg=$("$cli" "$@" 2>&1 >/dev/null)
  check "$name: exit 1" test $? -eq 1
  check "$name: says \"$expected\"" grep -qF -- "$expected" <<<"$msg"
}
refused "grid, far boundary" "$home/far.geojson does not overlap" grid "$pen" "$home/x.tif" --boundary "$home/far.geojson"
refused "map, far boundary" "$home/far.geojson does not overlap" map "$pen" "$home/x.png" --boundary "$home/far.geojson"
refused "area, far boundary" "$home/far.geojson does not overlap" area "$pen" --boundary "$home/far.geojson"
refused "area, no polygon" "$home/point.geojson holds no polygon" area "$pen" --boundary "$home/point.geojson"
refused "grid, no such file" "$home/none.geojson cannot be read" grid "$pen" "$home/x.tif" --boundary "$home/none.geojson"
refused "area, no such layer" "has no layer fields" area "$pen" --boundary "$home/ell.geojson" --boundary-layer fields
refused "area, a layer of points" "holds no polygon" area "$pen" --boundary "$home/fields.gpkg" --boundary-layer stakes
check "nothing written on refusal" test ! -e "$home/x.tif" -a ! -e "$home/x.png"

echo "boundary: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
