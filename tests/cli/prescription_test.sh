#!/usr/bin/env bash
# talmaro-cli prescription: the depths of hand-made penetrations read back from the Shapefile
# with GDAL's ogrinfo, the task data checked with xmllint and read by the isoxml library (no
# warning, the depths, the partfield's boundary), GeoPackage and GeoJSON, the limit of polygons
# for terminals, the 8.3 warning, refusals, and an existing output left alone.
# Usage: prescription_test.sh CLI EXAMPLES_DIR ISOXML_DIR
set -u
cli=$1
examples=$2
isoxml=$3
. "$(dirname "$0")/gis_checks.sh"
out=$home/out
mkdir "$out"

# A 5 x 5 lattice of penetrations about 17 m apart; the outer ring has no hardpan (100 N all
# the way), the inner 3 x 3 the hardpans below (300 N = 3 MPa with a 1 cm² cone, 150 N under
# the pan). Row 0 is the northern one.
lat_of() { printf 'N52 30.%03d' $(( 36 - 9 * $1 )); }
lon_of() { printf 'E005 30.%03d' $(( 15 * $1 )); }
declare -A pan expected
pan[1,1]="100 0 80";                        expected[1,1]=0    # no hardpan
pan[1,2]="100 0 9 300 10 17 150 18 80";     expected[1,2]=200  # 17 + 3 raised to 20
pan[1,3]="100 0 14 300 15 24 150 25 80";    expected[1,3]=300  # 27 rounded up to 30
pan[2,1]="100 0 19 300 20 41 150 42 80";    expected[2,1]=450  # 44 rounded up to 45
pan[2,2]="100 0 24 300 25 33";              expected[2,2]=450  # the cone stopped in the pan
pan[2,3]="100 0 4 300 5 43 150 44 80";      expected[2,3]=450  # 46 limited to 45
pan[3,1]="100 0 11 300 12 27 150 28 80";    expected[3,1]=300  # 30 on a step
pan[3,2]="100 0 17 300 18 31 150 32 80";    expected[3,2]=350  # 34 rounded up to 35
pan[3,3]="100 0 7 300 8 9 150 10 80";       expected[3,3]=200  # 12 raised to 20
# The lattice's rows given (all five by default) as one .pen file of one plot.
field_of() {
  local rows=("$@") r c
  [ $# -eq 0 ] && rows=(0 1 2 3 4)
  local count=$(( ${#rows[@]} * 5 ))
  printf 'PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\nPROJECT NAME:\tRIPFIELD\r\n'
  printf 'USERNAME:\tFARMER  \r\nNUMBER OF PLOTS:\t1\r\nNUMBER OF PLOTS STARTED:\t1\r\n'
  printf 'PLOTNAME 1\tNORTH   \r\nPLOTDATE 1\t14-05-24\r\n'
  printf 'NUMBER OF PEN/PLOT:\t%d\r\nNUMBER OF PENETRATIONS:\t%d\r\nCONE TYPE:\t%s\r\nPENETRATION SPEED:\t2\r\n' \
    "$count" "$count" $'1.0 cm\xB2, 60\xB0'
  for r in "${rows[@]}"; do
    for c in 0 1 2 3 4; do
      # shellcheck disable=SC2086
      pen_line 20 "$(lat_of "$r") $(lon_of "$c")" ${pan[$r,$c]:-100 0 80}
    done
  done
}
field_of > "$home/field.pen"
degrees() { awk -v m="$1" 'BEGIN { printf "%.9f", 52 + m / 60 }'; }
lat_deg() { awk -v r="$1" 'BEGIN { printf "%.9f", 52 + (30 + (36 - 9 * r) / 1000) / 60 }'; }
lon_deg() { awk -v c="$1" 'BEGIN { printf "%.9f", 5 + (30 + 15 * c / 1000) / 60 }'; }

# The Shapefile on cells of 10 m: each holds at most one penetration, so the polygon at each
# penetration carries that penetration's depth.
msg=$("$cli" prescription "$home/field.pen" "$out/rx.shp" --grid 10 2>&1 >"$out/summary.txt")
check "the Shapefile exits 0" test $? -eq 0
check "the message counts the zones" grep -q "zones written" <<<"$msg"
check "a name of 8.3 gets no warning" bash -c "! grep -q '8 characters' <<<'$msg'"
for part in shp shx dbf prj cpg; do check "the set holds .$part" test -f "$out/rx.$part"; done
info=$(ogrinfo -ro -so -al "$out/rx.shp")
check "polygons" grep -q "^Geometry: Polygon" <<<"$info"
check "in WGS 84" bash -c "ogrsrsinfo -e '$out/rx.prj' 2>/dev/null | grep -q 'EPSG:4326' || gdalsrsinfo -e '$out/rx.prj' | grep -q 'EPSG:4326'"
check "ZONE is an integer" grep -q "^ZONE: Integer" <<<"$info"
check "DEPTH_MM is an integer" grep -q "^DEPTH_MM: Integer" <<<"$info"
check "AREA_HA is a real" grep -q "^AREA_HA: Real" <<<"$info"
for r in 1 2 3; do
  for c in 1 2 3; do
    lat=$(lat_deg "$r"); lon=$(lon_deg "$c")
    depths=$(ogrinfo -ro -q -al -spat "$(awk -v x="$lon" 'BEGIN{printf "%.9f", x - 1e-6}')" \
      "$(awk -v y="$lat" 'BEGIN{printf "%.9f", y - 1e-6}')" "$(awk -v x="$lon" 'BEGIN{printf "%.9f", x + 1e-6}')" \
      "$(awk -v y="$lat" 'BEGIN{printf "%.9f", y + 1e-6}')" "$out/rx.shp" | sed -n 's/^  DEPTH_MM (Integer) = //p')
    same "the depth at penetration ($r, $c)" "${expected[$r,$c]}" "$depths"
  done
done
field_ha=$(ogrinfo -ro -q -al "$out/rx.shp" | sed -n 's/^  AREA_HA (Real) = //p' | awk '{ s += $1 } END { printf "%.2f", s }')
check "the zones' areas add up to the field in the summary" grep -q "Field: $field_ha ha" "$out/summary.txt"
check "the summary gives the soil saved" grep -q "% saved" "$out/summary.txt"
summary_de=$("$cli" prescription "$home/field.pen" "$out/de.shp" --grid 10 --lang de 2>/dev/null)
same "--lang de: the field's hectares with a decimal comma" "${field_ha/./,}" \
  "$(sed -n '1s/^[^0-9]*\([0-9]*,[0-9]*\) ha.*/\1/p' <<<"$summary_de")"
check "--lang de: the mean depth with a decimal comma" grep -Eq " [0-9]+,[0-9] cm$" <<<"$summary_de"

# The same lattice in two files makes the same plan; a file given twice is refused.
field_of 0 1 > "$home/north.pen"
field_of 2 3 4 > "$home/south.pen"
"$cli" prescription "$home/north.pen" "$home/south.pen" "$out/two.shp" --grid 10 >"$out/two.txt" 2>&1
check "two files exit 0" test $? -eq 0
same "two files: the depths of one" \
  "$(ogrinfo -ro -q -al "$out/rx.shp" | sed -n 's/^  DEPTH_MM (Integer) = //p' | paste -sd,)" \
  "$(ogrinfo -ro -q -al "$out/two.shp" | sed -n 's/^  DEPTH_MM (Integer) = //p' | paste -sd,)"
same "two files: the summary of one" "$(cat "$out/summary.txt")" "$(grep -v 'zones written' "$out/two.txt")"
msg=$("$cli" prescription "$home/north.pen" "$home/north.pen" "$out/twice.shp" --grid 10 2>&1)
check "a file given twice exits 1" test $? -eq 1
check "and says so" grep -q "given twice" <<<"$msg"

# The task data of the same plan.
"$cli" prescription "$home/field.pen" "$out/card" --grid 10 >/dev/null 2>&1
check "the task data exits 0" test $? -eq 0
xml=$out/card/TASKDATA/TASKDATA.XML
check "TASKDATA/TASKDATA.XML is there" test -f "$xml"
check "no work folder is left" bash -c "! ls -a '$out/card' | grep -q tlm-"
check "xmllint finds it well-formed" xmllint --noout "$xml"
if [ ! -f "$isoxml/node_modules/isoxml/package.json" ]; then
  echo "FAILED: the isoxml library is not installed in $isoxml (run scripts/install-deps)"
  failed=$((failed + 1))
else
  read_task=$(node "$isoxml/read-task.js" "$xml")
  check "the isoxml library reads it" test $? -eq 0
  js() { node -e "const t = JSON.parse(require('fs').readFileSync(0, 'utf-8')); $1" <<<"$read_task"; }
  same "no warning from the isoxml library" "[]" "$(js 'console.log(JSON.stringify(t.warnings))')"
  same "one task" "1" "$(js 'console.log(t.tasks.length)')"
  same "every zone's process data is DDI 0033" "0033" \
    "$(js 'console.log([...new Set(t.tasks[0].zones.flatMap(z => z.values.map(v => v.ddi)))].join())')"
  shp_depths=$(ogrinfo -ro -q -al "$out/rx.shp" | sed -n 's/^  DEPTH_MM (Integer) = //p' | paste -sd,)
  same "the zones' depths are the Shapefile's, zone by zone" "$shp_depths" \
    "$(js 'console.log(t.tasks[0].zones.filter(z => z.polygons.length).map(z => z.values[0].value).join())')"
  same "the default and out-of-field zones are 0 mm, the position-lost one the deepest" "0,450,0" \
    "$(js 'const k = t.tasks[0]; const v = c => k.zones.find(z => z.code === c).values[0].value;
           console.log([v(k.defaultCode), v(k.positionLostCode), v(k.outOfFieldCode)].join())')"
  # The partfield's polygon is the hull of the penetrations: the lattice's four corners, and
  # no point off its outer ring.
  corners=$(for r in 0 4; do for c in 0 4; do echo "$(lat_deg $r) $(lon_deg $c)"; done; done | sort)
  ring=$(js 'for (const [n, e] of t.partfields[0].polygons[0].rings[0].points) console.log(n.toFixed(7), e.toFixed(7))')
  found=0
  while read -r lat lon; do
    grep -q "^$(awk -v x="$lat" 'BEGIN{printf "%.7f", x}') $(awk -v x="$lon" 'BEGIN{printf "%.7f", x}')$" <<<"$ring" && found=$((found + 1))
  done <<<"$corners"
  same "the partfield's polygon has the hull's corners" 4 "$found"
  outer=$(for r in 0 1 2 3 4; do for c in 0 1 2 3 4; do
            if [ "$r" = 0 ] || [ "$r" = 4 ] || [ "$c" = 0 ] || [ "$c" = 4 ]; then
              awk -v a="$(lat_deg $r)" -v b="$(lon_deg $c)" 'BEGIN{printf "%.7f %.7f\n", a, b}'; fi; done; done)
  same "every point of the partfield's polygon is a penetration of the outer ring" "" \
    "$(grep -vxF -f <(printf '%s\n' "$outer") <<<"$ring")"
  same "the partfield is a boundary polygon" "1" "$(js 'console.log(t.partfields[0].polygons[0].type)')"
fi

# A boundary with a hole: the field is the boundary, not the hull; nothing is prescribed in the
# hole, the penetrations keep their depths, and the partfield's polygon is the boundary's two rings.
cat > "$home/field.geojson" <<'JSON'
{"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {}, "geometry": {"type": "Polygon",
 "coordinates": [[[5.4999, 52.4999], [5.5011, 52.4999], [5.5011, 52.5007], [5.4999, 52.5007], [5.4999, 52.4999]],
                 [[5.50033, 52.50035], [5.50042, 52.50035], [5.50042, 52.50042], [5.50033, 52.50042], [5.50033, 52.50035]]]}}]}
JSON
"$cli" prescription "$home/field.pen" "$out/holed.shp" --grid 10 --boundary "$home/field.geojson" >"$out/holed.txt" 2>&1
check "a boundary with a hole exits 0" test $? -eq 0
check "the summary names no hull" bash -c "! grep -q hull '$out/holed.txt'"
same "nothing is prescribed in the hole" "" \
  "$(ogrinfo -ro -q -al -spat 5.50037 52.500385 5.50038 52.500386 "$out/holed.shp" | sed -n 's/^  DEPTH_MM (Integer) = //p')"
same "the penetrations keep their depths" "${expected[2,1]} ${expected[3,3]}" \
  "$(for rc in "2 1" "3 3"; do set -- $rc; ogrinfo -ro -q -al -spat "$(lon_deg "$2")" "$(lat_deg "$1")" \
       "$(lon_deg "$2")" "$(lat_deg "$1")" "$out/holed.shp" | sed -n 's/^  DEPTH_MM (Integer) = //p'; done | paste -sd' ')"
"$cli" prescription "$home/field.pen" "$out/holed" --grid 10 --boundary "$home/field.geojson" >/dev/null 2>&1
check "the task data with the boundary exits 0" test $? -eq 0
if [ -f "$isoxml/node_modules/isoxml/package.json" ]; then
  read_task=$(node "$isoxml/read-task.js" "$out/holed/TASKDATA/TASKDATA.XML")
  same "no warning with the boundary" "[]" "$(js 'console.log(JSON.stringify(t.warnings))')"
  # Each ring's corners, as a set (a ring may start anywhere and run either way).
  same "the partfield's polygon is the boundary: outer ring and hole" \
    "1:5.49990,52.49990 5.49990,52.50070 5.50110,52.49990 5.50110,52.50070 2:5.50033,52.50035 5.50033,52.50042 5.50042,52.50035 5.50042,52.50042" \
    "$(js 'const r = t.partfields[0].polygons[0].rings;
           const corners = ring => [...new Set(ring.points.map(([n, e]) => e.toFixed(5) + "," + n.toFixed(5)))].sort();
           console.log(r.map(x => x.type + ":" + corners(x).join(" ")).join(" "))')"
fi

# Management zones (the default): --zones 2 gives two zones, each a depth of the rules' steps.
"$cli" prescription "$home/field.pen" "$out/zones.gpkg" --zones 2 >/dev/null 2>&1
check "--zones 2 exits 0" test $? -eq 0
same "two zones" "1,2" "$(ogrinfo -ro -q -al "$out/zones.gpkg" | sed -n 's/^  ZONE (Integer) = //p' | paste -sd,)"
check "their depths are 0 or steps of 5 cm from 20 to 45" bash -c \
  "ogrinfo -ro -q -al '$out/zones.gpkg' | sed -n 's/^  DEPTH_MM (Integer) = //p' | grep -qvxE '0|200|250|300|350|400|450' && exit 1 || exit 0"

# An existing output is left alone without --overwrite, replaced with it.
before=$(md5sum < "$xml")
"$cli" prescription "$home/field.pen" "$out/card" --grid 10 >/dev/null 2>&1
check "an existing task folder exits 1" test $? -eq 1
same "and stays as it was" "$before" "$(md5sum < "$xml")"
"$cli" prescription "$home/field.pen" "$out/card" --grid 30 --overwrite >/dev/null 2>&1
check "--overwrite exits 0" test $? -eq 0
check "--overwrite replaced it" bash -c "[ \"\$(md5sum < '$xml')\" != '$before' ]"
check "no old folder is left beside it" bash -c "[ \"\$(ls -a '$out/card' | grep -vc '^\\.\\.\\?$')\" = 1 ]"
"$cli" prescription "$home/field.pen" "$out/rx.shp" --grid 10 >/dev/null 2>&1
check "an existing Shapefile exits 1" test $? -eq 1

# The task data's work folder is a temporary like every writer's: one left by a process that is
# gone is removed by the next task written beside it, a live one stays, and none is left after.
sleep 0 & gone=$!
wait $gone
abandoned=$out/card/$(printf '.tlm-%08x-abcdef.tmp' "$gone")
live=$out/card/$(printf '.tlm-%08x-abcdef.tmp' $$)
mkdir "$abandoned" "$live"
echo part > "$abandoned/TASKDATA.XML"
"$cli" prescription "$home/field.pen" "$out/card" --grid 10 --overwrite >/dev/null 2>&1
check "the next task exits 0" test $? -eq 0
same "the abandoned work folder is removed, the live one stays" "$live" "$(find "$out/card" -maxdepth 1 -name '.tlm-*')"
rmdir "$live"

# GeoPackage and GeoJSON of the same polygons and fields.
"$cli" prescription "$home/field.pen" "$out/rx.gpkg" --grid 10 >/dev/null 2>&1
check "GeoPackage exits 0" test $? -eq 0
check "GeoPackage: multipolygons" bash -c "ogrinfo -ro -so -al '$out/rx.gpkg' | grep -q '^Geometry: Multi Polygon'"
same "GeoPackage: the Shapefile's depths" "$shp_depths" \
  "$(ogrinfo -ro -q -al "$out/rx.gpkg" | sed -n 's/^  DEPTH_MM (Integer) = //p' | paste -sd,)"
"$cli" prescription "$home/field.pen" "$out/rx.data" --format geojson --grid 10 >/dev/null 2>&1
check "--format geojson exits 0" test $? -eq 0
same "GeoJSON: the Shapefile's depths" "$shp_depths" \
  "$(ogrinfo -ro -q -al "$out/rx.data" | sed -n 's/^  DEPTH_MM (Integer) = //p' | paste -sd,)"

# Terminals read at most 100 polygons: the field of 6 ha on cells of 20 m is refused.
msg=$("$cli" prescription "$examples/flevoland-grid-2024.pen" "$out/many.shp" --grid 20 2>&1)
check "more than 100 polygons exits 1" test $? -eq 1
check "the message suggests fewer zones or larger cells" grep -q "fewer zones or larger cells" <<<"$msg"
check "nothing is written" bash -c "! ls '$out' | grep -q many"
msg=$("$cli" prescription "$examples/flevoland-grid-2024.pen" "$out/prescription.shp" --grid 60 2>&1)
check "larger cells pass" test $? -eq 0
check "a name longer than 8 characters is warned of" grep -q "longer than 8 characters" <<<"$msg"

# A target that is not a regular file, or is read-only, is refused and left as it is.
mkfifo "$out/pipe.geojson"
"$cli" prescription "$home/field.pen" "$out/pipe.geojson" --grid 10 --overwrite >/dev/null 2>&1
check "a pipe as target exits 1" test $? -eq 1
check "and stays a pipe" test -p "$out/pipe.geojson"
"$cli" prescription "$home/field.pen" "$out/ro.shp" --grid 10 >/dev/null 2>&1
chmod 444 "$out/ro.dbf"
before=$(cat "$out"/ro.* | md5sum)
msg=$("$cli" prescription "$home/field.pen" "$out/ro.shp" --grid 30 --overwrite 2>&1)
check "a read-only part of the Shapefile exits 1" test $? -eq 1
check "the message names it ($msg)" grep -q "ro.dbf.*read-only" <<<"$msg"
same "the set stays as it was" "$before" "$(cat "$out"/ro.* | md5sum)"

# A full disk (a small tmpfs, as root): each format fails with the reason, the old output stays
# and nothing is left beside it.
disk=$home/disk
mkdir "$disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=512k tmpfs "$disk" 2>/dev/null; then
  trap 'umount "$disk"; rm -rf "$home"' EXIT
  grid_pen=$examples/flevoland-grid-2024.pen
  for target in rx.shp rx.gpkg rx.geojson card; do
    "$cli" prescription "$grid_pen" "$disk/$target" --grid 60 >/dev/null 2>&1
    check "[$target] a small plan fits" test $? -eq 0
    before=$(find "$disk" -type f -exec cat {} + | md5sum)
    free=$(( $(stat -f -c '%a*%S' "$disk") ))
    dd if=/dev/zero of="$disk/filler" bs=1k count=$(( free / 1024 - 1 )) 2>/dev/null
    msg=$("$cli" prescription "$grid_pen" "$disk/$target" --grid 50 --overwrite 2>&1)
    check "[$target] a full disk exits 1" test $? -eq 1
    check "[$target] the message gives the reason ($msg)" grep -q "No space left on device" <<<"$msg"
    rm -f "$disk/filler"
    same "[$target] the old output stays" "$before" "$(find "$disk" -type f -exec cat {} + | md5sum)"
    same "[$target] no work file is left" "" "$(find "$disk" -name '.*' ! -name . )"
    rm -rf "${disk:?}"/*
  done
else
  echo "not root or no tmpfs: the full disk is not tried"
fi

# Refusals of wrong usage.
for args in "--grid 10 --zones 3" "--grid 0" "--grid 10 --min-depth 50" "--grid 10 --step 0" \
            "--grid 10 --min-share 101" "--grid 10 --format dxf"; do
  # shellcheck disable=SC2086
  "$cli" prescription "$home/field.pen" "$out/bad.shp" $args >/dev/null 2>&1
  same "$args exits 2" 2 $?
done
finish
