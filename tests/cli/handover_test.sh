#!/usr/bin/env bash
# talmaro-cli runs without Qt and GDAL, and hands the runs that need Qt over: those that draw
# to talmaro-cli-gui, those that list the serial devices (doctor) or speak a language other
# than English to talmaro-cli-qt (the logger commands open the port themselves); gis, grid and map load the GDAL module themselves, in any build. With the Qt
# builds and the GDAL module made unfindable (TALMARO_CLI_QT, TALMARO_CLI_GUI and
# TALMARO_GEO_MODULE name missing files), every run is told apart: those that need one say so,
# naming where they looked, and write nothing; the others work alone. With them in place, the
# handed-over run's exit status and output are the run's.
# Usage: handover_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
pen=$examples/broadbalk-2023.pen
missing=$home/no-such-folder/talmaro-cli-qt
missingGui=$home/no-such-folder/talmaro-cli-gui
missingGeo=$home/no-such-folder/libtalmaro-geo.so
export TALMARO_CLI_QT=$missing TALMARO_CLI_GUI=$missingGui TALMARO_GEO_MODULE=$missingGeo

# Runs that need a build or a module that is missing: exit 1, a message naming the path
# looked for, no output file.
while IFS='|' read -r name build args; do
  [ -n "$name" ] || continue
  rm -f "$home"/out.*
  # shellcheck disable=SC2086
  msg=$("$cli" $args 2>&1 >/dev/null)
  status=$?
  check "$name: exit 1 without the build" test $status -eq 1
  check "$name: names where it looked" grep -qF "$build" <<<"$msg"
  check "$name: writes nothing" sh -c "! ls '$home'/out.* >/dev/null 2>&1"
done <<END
graph|$missingGui|graph $pen $home/out.png
map|$missingGui|map $pen $home/out.svg
graph in German|$missingGui|graph $pen $home/out.png --lang de
report as PDF|$missingGui|report $pen $home/out.pdf
report as text (the analysis page's words)|$missing|report $pen $home/out.txt
compare's chart|$missingGui|compare --a $pen:1 --b $pen:2 --plot $home/out.svg
identify in German|$missing|identify --device $home/no-device --lang de
doctor|$missing|doctor --device $home/no-device
info in German|$missing|info $pen --lang de
analyse in Spanish|$missing|analyse $pen --lang es
grid in Dutch (GDAL and a language)|$missing|grid $pen $home/out.tif --lang nl
gis|$missingGeo|gis $pen $home/out.geojson
grid|$missingGeo|grid $pen $home/out.tif
END

# Runs that need no Qt work without it.
while IFS='|' read -r name args; do
  [ -n "$name" ] || continue
  # shellcheck disable=SC2086
  "$cli" $args >/dev/null 2>"$home/err.txt"
  check "$name: works without the Qt build" test $? -eq 0
  check "$name: says nothing of it" sh -c "! grep -q 'build of talmaro-cli' '$home/err.txt'"
done <<END
version|--version
info|info $pen --plot 2
info in English|info $pen --lang en
analyse|analyse $pen --table plots
compare's table|compare --a $pen:1 --b $pen:2
sheet|sheet $pen $home/sheet.csv
plan-show|plan-show $examples/field-day.pla
END
# The logger commands talk over the port without the Qt build: no logger on a missing device.
"$cli" identify --device "$home/no-device" >/dev/null 2>"$home/err.txt"
check "identify without the Qt build: no logger, exit 1" test $? -eq 1
check "identify without the Qt build says nothing of it" sh -c "! grep -q 'build of talmaro-cli' '$home/err.txt'"

# A language it does not know is refused by talmaro-cli itself.
msg=$("$cli" info "$pen" --lang xx 2>&1 >/dev/null)
check "unknown language refused without the Qt build" test $? -ne 0
check "unknown language named" grep -q "Unknown language: xx" <<<"$msg"

# The stored language counts as --lang does: German in the defaults file (word 52) needs Qt,
# --lang en overrides it.
dft="$home/Korvan Talmaro 6 Data/PenSettings/SONDEX.DFT"
check "defaults file written by a run" test -f "$dft"
printf '\001\000' | dd of="$dft" bs=1 seek=104 conv=notrunc status=none
"$cli" info "$pen" >/dev/null 2>&1
check "stored German needs the Qt build" test $? -eq 1
"$cli" info "$pen" --lang en >/dev/null 2>&1
check "--lang en overrides the stored language" test $? -eq 0
german=$(env -u TALMARO_CLI_QT "$cli" info "$pen" 2>/dev/null)
check "stored German through the Qt build" test $? -eq 0
check "stored German is spoken" test "$german" != "$("$cli" info "$pen" --lang en 2>/dev/null)"
printf '\000\000' | dd of="$dft" bs=1 seek=104 conv=notrunc status=none

unset TALMARO_CLI_QT TALMARO_CLI_GUI TALMARO_GEO_MODULE
"$cli" grid "$pen" "$home/grid.tif" 2>/dev/null
check "grid with the GDAL module" test -s "$home/grid.tif"
"$cli" gis "$pen" "$home/out.geojson" >/dev/null 2>&1
check "gis with the GDAL module" test -s "$home/out.geojson"
"$cli" map "$pen" "$home/map.svg" >/dev/null 2>&1
check "map through the drawing build, with the GDAL module" test -s "$home/map.svg"
msg=$(TALMARO_GEO_MODULE=$missingGeo "$cli" map "$pen" "$home/map2.svg" 2>&1 >/dev/null)
check "the drawing build without the GDAL module exits 1" test $? -eq 1
check "the drawing build names the module it looked for" grep -qF "$missingGeo" <<<"$msg"
check "the drawing build without the GDAL module draws nothing" test ! -e "$home/map2.svg"
"$cli" report "$pen" "$home/report.txt" >/dev/null 2>&1
check "report as text through the Qt build" test -s "$home/report.txt"
"$cli" report "$pen" "$home/report.pdf" >/dev/null 2>&1
check "report as PDF through the drawing build" test "$(head -c 4 "$home/report.pdf")" = "%PDF"
"$cli" graph "$pen" "$home/graph-de.png" --lang de >/dev/null 2>&1
check "graph in German through the drawing build" test -s "$home/graph-de.png"
# A workbook needs the XLSX module, which talmaro-cli loads for it.
msg=$(TALMARO_XLSX_MODULE=$home/no-such-folder/libtalmaro-xlsx.so "$cli" sheet "$pen" "$home/out.xlsx" 2>&1 >/dev/null)
check "sheet without the XLSX module exits 1" test $? -eq 1
check "sheet names the module it looked for" grep -qF "no-such-folder/libtalmaro-xlsx.so" <<<"$msg"
check "sheet without the XLSX module writes nothing" test ! -e "$home/out.xlsx"
"$cli" sheet "$pen" "$home/out.xlsx" >/dev/null 2>&1
check "sheet with the XLSX module" test -s "$home/out.xlsx"

# Through the drawing build: the picture is drawn, and its exit statuses are the run's.
"$cli" graph "$pen" "$home/graph.png"
check "graph through the drawing build" test $? -eq 0
check "graph is a PNG" test "$(head -c 4 "$home/graph.png" | tail -c 3)" = "PNG"
"$cli" graph "$pen" "$home/graph.png" --plot 99 2>/dev/null
check "a failure of the drawing build exits 1" test $? -eq 1
"$cli" graph "$pen" "$home/graph.gif" 2>/dev/null
check "a usage error of the drawing build exits 2" test $? -eq 2
# A Qt build that cannot be run is told, not taken for the run's failure.
printf 'not a program\n' > "$home/broken-qt"
msg=$(TALMARO_CLI_QT=$home/broken-qt "$cli" info "$pen" --lang de 2>&1 >/dev/null)
check "a Qt build that cannot start exits 1" test $? -eq 1
check "a Qt build that cannot start is named" grep -qF "$home/broken-qt could not be started" <<<"$msg"

echo "handover: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
