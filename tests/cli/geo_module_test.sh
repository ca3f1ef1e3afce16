#!/usr/bin/env bash
# gis, grid and map load the GDAL module on first use. With the module made unfindable
# (TALMARO_GEO_MODULE names a missing file) each says so, naming where it looked, exits 1 and
# writes nothing; with it in place each writes its file.
# Usage: geo_module_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
pen=$examples/broadbalk-2023.pen
missingGeo=$home/no-such-folder/libtalmaro-geo.so

while IFS='|' read -r name args; do
  [ -n "$name" ] || continue
  rm -f "$home"/out.*
  # shellcheck disable=SC2086
  msg=$(TALMARO_GEO_MODULE=$missingGeo "$cli" $args 2>&1 >/dev/null)
  status=$?
  check "$name: exit 1 without the GDAL module" test $status -eq 1
  check "$name: names where it looked" grep -qF "$missingGeo" <<<"$msg"
  check "$name: writes nothing" sh -c "! ls '$home'/out.* >/dev/null 2>&1"
done <<END
gis|gis $pen $home/out.geojson
grid|grid $pen $home/out.tif
grid in Dutch|grid $pen $home/out.tif --lang nl
map|map $pen $home/out.svg
END

"$cli" grid "$pen" "$home/grid.tif" 2>/dev/null
check "grid with the GDAL module" test -s "$home/grid.tif"
"$cli" gis "$pen" "$home/out.geojson" >/dev/null 2>&1
check "gis with the GDAL module" test -s "$home/out.geojson"
"$cli" map "$pen" "$home/map.svg" >/dev/null 2>&1
check "map with the GDAL module" test -s "$home/map.svg"

echo "geo_module: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
