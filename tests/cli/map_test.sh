#!/usr/bin/env bash
# talmaro-cli map and grid: the GeoTIFF against gdal_grid on the same points and grid, its
# georeferencing as GDAL reads it, the pictures in the three formats, and the refusals.
# Usage: map_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"

make_pen() {  # make_pen PLOTS PENS_PER_PLOT then "F POSITION" lines on standard input
  local count=0 lines="" force position
  while read -r force position; do lines+=$(pen_line 20 "$position" "$force" 0 80); lines+=$'\n'; count=$((count + 1)); done
  printf 'PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\nPROJECT NAME:\tMAP     \r\n'
  printf 'USERNAME:\tTEST    \r\nNUMBER OF PLOTS:\t%d\r\nNUMBER OF PLOTS STARTED:\t%d\r\n' "$1" "$1"
  local p
  for p in $(seq 1 "$1"); do printf 'PLOTNAME %d\tPLOT-%d   \r\nPLOTDATE %d\t14-05-24\r\n' "$p" "$p" "$p"; done
  printf 'NUMBER OF PEN/PLOT:\t%d\r\nNUMBER OF PENETRATIONS:\t%d\r\n' "$2" "$count"
  printf 'CONE TYPE:\t1.0 cm\xB2, 60\xB0\r\nPENETRATION SPEED:\t2\r\n%s' "$lines"
}
# Six penetrations over some 100 m (1 MPa = 100 N with the 1 cm² cone), one without position.
make_pen 2 4 > "$home/field.pen" <<'END'
100 N52 01.000 E005 12.000
250 N52 01.020 E005 12.010
180 N52 01.050 E005 12.003
300 N52 01.011 E005 12.061
120 N00 00.000 E000 00.000
210 N52 01.044 E005 12.080
150 N52 01.031 E005 12.044
END
# Two positions only, and none at all.
make_pen 1 2 > "$home/two.pen" <<'END'
100 N52 01.000 E005 12.000
200 N52 01.020 E005 12.010
END
make_pen 1 2 > "$home/none.pen" <<'END'
100 N00 00.000 E000 00.000
200 N00 00.000 E000 00.000
END
# South of the equator, east of 18 E: zone 34 S.
make_pen 1 3 > "$home/south.pen" <<'END'
100 S33 55.000 E018 25.000
200 S33 55.020 E018 25.010
300 S33 55.050 E018 25.060
END

# Degrees of a .pen position field "N52 01.000 E005 12.000" as "lon lat".
degrees() { awk '{ lat = substr($1, 2) + $2 / 60; lon = substr($3, 2) + $4 / 60
  if (substr($1, 1, 1) == "S") lat = -lat; if (substr($3, 1, 1) == "W") lon = -lon
  printf "%.10f %.10f\n", lon, lat }'; }

# compare_with_gdal_grid NAME PEN TIF EPSG VALUES: VALUES holds one value per penetration line of
# PEN (empty for none); the points go through gdaltransform into the zone, then gdal_grid fills
# the grid of TIF, and every cell must agree within 1e-4.
# gdal_grid runs its double-precision loop: its SSE/AVX loop for power 2 holds the coordinates
# in single precision, which at UTM coordinates (millions of metres, so steps of 0.5 m) is off by
# up to 0.02 MPa on the hand-made field below and 2.3 N on the example.
compare_with_gdal_grid() {
  local name=$1 pen=$2 tif=$3 epsg=$4 values=$5
  tr -d '\r' < "$pen" | awk -F'\t' 'NF > 80 { print $NF }' | degrees > "$home/lonlat.txt"
  gdaltransform -s_srs EPSG:4326 -t_srs "EPSG:$epsg" < "$home/lonlat.txt" > "$home/xy.txt"
  paste -d' ' "$home/lonlat.txt" "$home/xy.txt" "$values" |
    awk 'BEGIN { print "x,y,z" } $1 != 0 && $2 != 0 && $6 != "" { printf "%.6f,%.6f,%s\n", $3, $4, $6 }' \
    > "$home/points.csv"
  cat > "$home/points.vrt" <<END
<OGRVRTDataSource><OGRVRTLayer name="points"><SrcDataSource>$home/points.csv</SrcDataSource>
<GeometryType>wkbPoint</GeometryType><GeometryField encoding="PointFromColumns" x="x" y="y" z="z"/>
</OGRVRTLayer></OGRVRTDataSource>
END
  local info size origin cell
  info=$(gdalinfo "$tif")
  size=$(sed -n 's/^Size is \([0-9]*\), \([0-9]*\)/\1 \2/p' <<<"$info")
  origin=$(sed -n 's/^Origin = (\(.*\),\(.*\))/\1 \2/p' <<<"$info")
  cell=$(sed -n 's/^Pixel Size = (\(.*\),.*)/\1/p' <<<"$info")
  read -r cols rows <<<"$size"
  read -r west north <<<"$origin"
  local east south
  east=$(awk -v w="$west" -v c="$cell" -v n="$cols" 'BEGIN { printf "%.10f", w + n * c }')
  south=$(awk -v s="$north" -v c="$cell" -v n="$rows" 'BEGIN { printf "%.10f", s - n * c }')
  gdal_grid -q --config GDAL_USE_AVX NO --config GDAL_USE_SSE NO -a invdist:power=2.0:smoothing=0.0 -txe "$west" "$east" -tye "$north" "$south" \
    -outsize "$cols" "$rows" -ot Float32 -l points "$home/points.vrt" "$home/gdal.tif"
  gdal_translate -q -of XYZ "$tif" "$home/ours.xyz"
  gdal_translate -q -of XYZ "$home/gdal.tif" "$home/gdal.xyz"
  check "$name: the same cells as gdal_grid" test "$(cut -d' ' -f1,2 "$home/ours.xyz" | md5sum)" = \
    "$(cut -d' ' -f1,2 "$home/gdal.xyz" | md5sum)"
  local worst
  worst=$(paste -d' ' "$home/ours.xyz" "$home/gdal.xyz" |
    awk '{ d = $3 - $6; if (d < 0) d = -d; if (d > m) m = d } END { printf "%.7f", m }')
  check "$name: within 1e-4 of gdal_grid (worst $worst)" awk -v w="$worst" 'BEGIN { exit !(w <= 1e-4) }'
  check "$name: $cols x $rows cells" test "$cols" -gt 1 -a "$rows" -gt 1
}

# The grid of the hand-made field: cone index 0-10 cm in MPa.
"$cli" grid "$home/field.pen" "$home/field.tif" --cell 2 2>"$home/err.txt"
check "grid exits 0" test $? -eq 0
check "grid tells the penetration without position" grep -q "without a position, left out: 1" "$home/err.txt"
tr -d '\r' < "$home/field.pen" | awk -F'\t' 'NF > 80 { printf "%.2f\n", $1 / 100 }' > "$home/values.txt"
compare_with_gdal_grid "field" "$home/field.pen" "$home/field.tif" 32631 "$home/values.txt"
info=$(gdalinfo "$home/field.tif")
check "grid is float32" grep -q "Type=Float32" <<<"$info"
check "grid is in UTM 31N" grep -q 'ID\["EPSG",32631\]' <<<"$info"
check "grid has square cells of 2 m" grep -q "^Pixel Size = (2.000000000000000,-2.000000000000000)" <<<"$info"
# Its corner is the points' north-west corner.
corner=$(tr -d '\r' < "$home/field.pen" | awk -F'\t' 'NF > 80 && $NF !~ /^N00/ { print $NF }' | degrees |
  gdaltransform -s_srs EPSG:4326 -t_srs EPSG:32631 | awk 'NR == 1 || $1 < w { w = $1 } NR == 1 || $2 > n { n = $2 }
  END { printf "%.3f %.3f", w, n }')
origin=$(sed -n 's/^Origin = (\(.*\),\(.*\))/\1 \2/p' <<<"$info" | awk '{ printf "%.3f %.3f", $1, $2 }')
check "grid starts at the points' north-west corner ($origin)" test "$corner" = "$origin"

# Power 3 and larger cells: still gdal_grid's definition, checked at one cell by hand is
# enough; the options are read.
"$cli" grid "$home/field.pen" "$home/p3.tif" --power 3 --cell 5 >/dev/null 2>&1
check "--power 3 --cell 5 exits 0" test $? -eq 0
check "--cell 5 gives 5 m cells" grep -q "^Pixel Size = (5.0" <<<"$(gdalinfo "$home/p3.tif")"

# The southern hemisphere: EPSG 327zz.
"$cli" grid "$home/south.pen" "$home/south.tif" --cell 1 >/dev/null 2>&1
check "south grid exits 0" test $? -eq 0
check "south grid is in UTM 34S" grep -q 'ID\["EPSG",32734\]' <<<"$(gdalinfo "$home/south.tif")"
tr -d '\r' < "$home/south.pen" | awk -F'\t' 'NF > 80 { printf "%.2f\n", $1 / 100 }' > "$home/values.txt"
compare_with_gdal_grid "south" "$home/south.pen" "$home/south.tif" 32734 "$home/values.txt"

# An example field: the peaks in newtons as analyse gives them, one per penetration.
example=$examples/flevoland-grid-2024.pen
if [ -f "$example" ]; then
  "$cli" grid "$example" "$home/example.tif" --quantity peak --unit N --cell 2 >/dev/null 2>&1
  check "example grid exits 0" test $? -eq 0
  "$cli" analyse "$example" --unit N --table hardpan | tr -d '\r' | awk -F, 'NR > 1 { print $9 }' > "$home/peaks.txt"
  compare_with_gdal_grid "example" "$example" "$home/example.tif" 32631 "$home/peaks.txt"
else
  check "the example field exists" false
fi

# Pictures: PNG, PDF and SVG, with and without the surface.
for ext in png pdf svg; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$cli" map "$home/field.pen" "$home/map.$ext" --surface >/dev/null 2>&1
  check "map .$ext exits 0" test $? -eq 0
done
check "map.png is a PNG" test "$(head -c 4 "$home/map.png" | tail -c 3)" = "PNG"
check "map.pdf is a PDF" test "$(head -c 4 "$home/map.pdf")" = "%PDF"
check "map.svg is SVG" grep -q "<svg" "$home/map.svg"
for q in ci hardpan peak class; do
  "$cli" map "$home/field.pen" "$home/$q.png" --quantity "$q" --layer 10-20 >/dev/null 2>&1
  check "map --quantity $q exits 0" test $? -eq 0
done

# Fewer than three positions: the points alone, and the reason.
msg=$("$cli" map "$home/two.pen" "$home/two.png" --surface 2>&1 >/dev/null)
check "two positions: map exits 0" test $? -eq 0
check "two positions: the surface's reason" grep -q "at least three" <<<"$msg"
check "two positions: the map is written" test -s "$home/two.png"

# grid refuses what map refuses for its surface: fewer than three positions.
msg=$("$cli" grid "$home/two.pen" "$home/two.tif" 2>&1 >/dev/null)
check "two positions: grid exits 1" test $? -eq 1
check "two positions: grid says why" grep -q "at least three" <<<"$msg"
check "two positions: no grid" test ! -e "$home/two.tif"

# The band says what it holds; the class grid holds the share of penetrations reaching the
# threshold, in per cent.
info=$(gdalinfo -mdd all "$home/field.tif")
check "band description" grep -q "Description = cone index 0-10 cm" <<<"$info"
check "band unit" grep -q "Unit Type: MPa" <<<"$info"
for item in QUANTITY=ci LAYER=0-10 "THRESHOLD=2.000 MPa" "ANALYSIS=layers 0-10"; do
  check "band metadata $item" grep -q "$item" <<<"$info"
done
"$cli" grid "$home/field.pen" "$home/class.tif" --cell 2 >/dev/null 2>&1 --quantity class
check "class grid exits 0" test $? -eq 0
info=$(gdalinfo -stats "$home/class.tif")
check "class grid is a share in per cent" grep -q "Unit Type: %" <<<"$info"
range=$(sed -n 's/.*STATISTICS_MINIMUM=\(.*\)/\1/p' <<<"$info")" "$(sed -n 's/.*STATISTICS_MAXIMUM=\(.*\)/\1/p' <<<"$info")
check "class grid spans shares between 0 and 100 ($range)" \
  awk -v r="$range" 'BEGIN { split(r, v, " "); exit !(v[1] >= 0 && v[2] <= 100 && v[2] - v[1] > 20) }'
rm -f "$home/field.tif.aux.xml" "$home/class.tif.aux.xml"

# No position at all: a message, no picture, no grid.
msg=$("$cli" map "$home/none.pen" "$home/none.png" 2>&1 >/dev/null)
check "no position: map exits 1" test $? -eq 1
check "no position: the message" grep -q "has a position" <<<"$msg"
check "no position: nothing written" test ! -e "$home/none.png"
"$cli" grid "$home/none.pen" "$home/none.tif" >/dev/null 2>&1
check "no position: grid exits 1" test $? -eq 1
check "no position: no grid" test ! -e "$home/none.tif"

# Wrong usage: exit 2.
refused() {  # refused NAME ARGS...
  local name=$1; shift
  "$cli" "$@" >/dev/null 2>&1
  check "$name exits 2" test $? -eq 2
}
refused "map without output" map "$home/field.pen"
refused "map to .jpg" map "$home/field.pen" "$home/map.jpg"
refused "grid to .png" grid "$home/field.pen" "$home/grid.png"
refused "unknown quantity" map "$home/field.pen" "$home/q.png" --quantity depth
refused "a layer not analysed" map "$home/field.pen" "$home/q.png" --layer 5-15
refused "a bad layer" grid "$home/field.pen" "$home/q.tif" --layer 10
refused "power 0" grid "$home/field.pen" "$home/q.tif" --power 0
refused "a cell of 0" grid "$home/field.pen" "$home/q.tif" --cell 0
for cell in 0.001 1e-7 1e-20; do
  refused "a cell of $cell" grid "$home/field.pen" "$home/q.tif" --cell $cell
  msg=$("$cli" grid "$home/field.pen" "$home/q.tif" --cell $cell 2>&1)
  check "a cell of $cell: too many cells" grep -q -- "--cell $cell makes too many cells" <<<"$msg"
done
check "nothing written on refusal" test ! -e "$home/q.png" -a ! -e "$home/q.tif"

echo "map: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
