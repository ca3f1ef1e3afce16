#!/usr/bin/env bash
# talmaro-cli zones: the indices on standard output, the three layers of a GeoPackage read back
# (memberships, zone numbering, the polygons' area against the cells'), one k, the smallest
# zone area, the one-layer formats, the exclusions file, and the refusals.
# Usage: zones_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
. "$(dirname "$0")/gis_checks.sh"
out=$home/out
mkdir "$out"
grid=$examples/flevoland-grid-2024.pen
q() { sqlite3 "$1" "$2"; }

table=$("$cli" zones "$grid" "$out/z.gpkg" 2>"$out/err")
check "GeoPackage exits 0" test $? -eq 0
same "the indices of k = 2..6 on standard output" "k 2 3 4 5 6" \
  "$(tr -d '\r' <<<"$table" | cut -d, -f1 | tr '\n' ' ' | sed 's/ $//')"
same "one k suggested" "1" "$(grep -c ',yes' <<<"$table")"
check "penetrations missing a layer are counted" grep -q "Left out for want of a value in every layer: 8 penetrations" "$out/err"
same "three layers" "zone_indices
zone_penetrations
zones" "$(q "$out/z.gpkg" "select table_name from gpkg_contents order by 1")"
members=$(( $(pens "$grid") - 8 ))
same "a point per penetration kept" "$members" "$(q "$out/z.gpkg" "select count(*) from zone_penetrations")"
suggested=$(tr -d '\r' <<<"$table" | awk -F, '$5 == "yes" { print $1 }')
same "the layers are of the suggested k" "$suggested" "$(q "$out/z.gpkg" "select max(zone) from zone_penetrations")"
same "the indices table marks it" "$suggested" "$(q "$out/z.gpkg" "select k from zone_indices where suggested = 1")"
same "memberships sum to 1" "0" \
  "$(q "$out/z.gpkg" "select count(*) from zone_penetrations where abs(m_1 + m_2 - 1) > 1e-5")"
same "each penetration in the zone of its largest membership" "0" \
  "$(q "$out/z.gpkg" "select count(*) from zone_penetrations where (m_1 > m_2) != (zone = 1)")"
same "n_pen counts the zone's penetrations" "$members" "$(q "$out/z.gpkg" "select sum(n_pen) from zones")"
check "zone 1 is the softest" test "$(q "$out/z.gpkg" "select (select avg(ci_0_10+ci_10_20+ci_20_30+ci_30_40+ci_40_60+ci_60_80) from zone_penetrations where zone = 1) < (select avg(ci_0_10+ci_10_20+ci_20_30+ci_30_40+ci_40_60+ci_60_80) from zone_penetrations where zone = 2)")" = 1
same "the zone's minimum is its penetrations' minimum" "$(q "$out/z.gpkg" "select min(ci_20_30) from zone_penetrations where zone = 2")" \
  "$(q "$out/z.gpkg" "select min_20_30 from zones where zone = 2")"
ogr2ogr -t_srs EPSG:32631 "$out/utm.gpkg" "$out/z.gpkg" zones
check "the polygons cover the cells' area" test "$(ogrinfo -ro -q "$out/utm.gpkg" -dialect SQLite \
  -sql "select abs(sum(ST_Area(geom)) / 10000 - sum(area_ha)) < 0.02 as ok from zones" | sed -n 's/^  ok (Integer) = //p')" = 1

# One k; patches below a huge smallest area join until one zone is left.
"$cli" zones "$grid" "$out/k3.gpkg" --zones 3 >"$out/k3.txt" 2>/dev/null
check "--zones 3 exits 0" test $? -eq 0
same "--zones 3: its row alone" "3" "$(tr -d '\r' <<<"$(sed -n 2p "$out/k3.txt")" | cut -d, -f1)"
same "--zones 3: three memberships" "3" "$(q "$out/k3.gpkg" "select count(*) from pragma_table_info('zone_penetrations') where name like 'm\_%' escape '\\'")"
"$cli" zones "$grid" "$out/one.gpkg" --min-zone-ha 100 >/dev/null 2>&1
same "--min-zone-ha 100: one polygon" "1" "$(q "$out/one.gpkg" "select count(*) from zones")"

# The one-layer formats: the zones in the target, the others beside it.
for ext in shp geojson csv; do
  "$cli" zones "$grid" "$out/f.$ext" >/dev/null 2>&1
  check "$ext exits 0" test $? -eq 0
  indices=$out/f_zone_indices.$ext
  [ "$ext" = shp ] && indices=$out/f_zone_indices.dbf
  check "$ext: three files" test -s "$out/f.$ext" -a -s "$out/f_zone_penetrations.$ext" -a -s "$indices"
done
same "GeoJSON: a feature per zone" "2" "$(ogrinfo -ro -q -al "$out/f.geojson" | grep -c OGRFeature)"

# The person's exclusions apply.
cp "$grid" "$home/field.pen"
printf '1\t1\tstone\n' >"$home/field.pen.exclusions"
"$cli" zones "$home/field.pen" "$out/ex.gpkg" >/dev/null 2>"$out/err"
check "an excluded penetration is said" grep -q "Left out by the analysis (exclusions, flags): 1." "$out/err"
same "and left out" "0" "$(q "$out/ex.gpkg" "select count(*) from zone_penetrations where plot = 1 and pen = 1")"

# A boundary: the west part of the field; a boundary far away holds no penetration.
printf '{"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[[5.5410,52.5255],[5.5440,52.5255],[5.5440,52.5290],[5.5410,52.5290],[5.5410,52.5255]]]}}]}' >"$home/west.geojson"
"$cli" zones "$grid" "$out/west.gpkg" --boundary "$home/west.geojson" >/dev/null 2>"$out/err"
check "a boundary exits 0" test $? -eq 0
check "the penetrations outside it are said" grep -q "outside the boundary" "$out/err"
ogr2ogr -t_srs EPSG:32631 "$out/west-utm.gpkg" "$home/west.geojson"
field=$(ogrinfo -ro -q "$out/west-utm.gpkg" -dialect SQLite -sql "select sum(ST_Area(geom)) / 10000 as ha from west" |
  sed -n 's/^  ha (Real) = //p')
west=$(q "$out/west.gpkg" "select sum(area_ha) from zones")
check "the zones fill the boundary ($west of $field ha)" awk -v w="$west" -v f="$field" 'BEGIN { exit !(w > f - 0.05 && w < f + 0.05) }'
check "all penetrations still have a zone" test "$(q "$out/west.gpkg" "select count(*) from zone_penetrations")" = "$members"
printf '{"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[[6.0,52.0],[6.1,52.0],[6.1,52.1],[6.0,52.1],[6.0,52.0]]]}}]}' >"$home/far.geojson"
"$cli" zones "$grid" "$out/far.gpkg" --boundary "$home/far.geojson" >/dev/null 2>&1
check "a boundary holding no penetration exits 1" test $? -eq 1
"$cli" zones "$grid" "$out/none.gpkg" --boundary "$home/missing.geojson" >/dev/null 2>&1
check "a missing boundary file exits 1" test $? -eq 1
check "nothing written for them" test ! -e "$out/far.gpkg" -a ! -e "$out/none.gpkg"

# Refusals.
before=$(md5sum <"$out/z.gpkg")
"$cli" zones "$grid" "$out/z.gpkg" >/dev/null 2>"$out/err"
check "an existing file exits 1" test $? -eq 1
check "it says --overwrite" grep -q -- "--overwrite" "$out/err"
same "and leaves the file" "$before" "$(md5sum <"$out/z.gpkg")"
"$cli" zones "$grid" "$out/z.gpkg" --overwrite --zones 4 >/dev/null 2>&1
same "--overwrite replaces it" "4" "$(q "$out/z.gpkg" "select max(zone) from zone_penetrations")"
"$cli" zones "$grid" "$out/x.gpkg" --zones 9 >/dev/null 2>&1
check "--zones 9 exits 2" test $? -eq 2
"$cli" zones "$grid" "$out/x.gpkg" --colour red >/dev/null 2>&1
check "an undeclared option exits 2" test $? -eq 2
"$cli" zones "$grid" "$out/x.kml" >/dev/null 2>&1
check "KML exits 2" test $? -eq 2
"$cli" zones "$grid" "$out/x.gpkg" --zones 3 --off 1,2,3,4,5,6,7,8,9,10,11 >/dev/null 2>"$out/err"
check "too few penetrations exit 1" test $? -eq 1
check "and say how many are needed" grep -q "need at least 9" "$out/err"
check "nothing written on failure" test ! -e "$out/x.gpkg" -a ! -e "$out/x.kml"
finish
