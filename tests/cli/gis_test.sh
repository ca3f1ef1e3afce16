#!/usr/bin/env bash
# talmaro-cli gis: the formats by extension and by --format, several files into one output,
# the readings table against the .pen file through sqlite3, a file name that is hostile to
# SQL and CSV, the refusals, and a failed export that leaves nothing behind.
# Usage: gis_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
. "$(dirname "$0")/gis_checks.sh"
out=$home/out
mkdir "$out"
flevo=$examples/flevoland-2024.pen
broad=$examples/broadbalk-2023.pen

# A GeoPackage: all three layers, the readings as the file holds them.
msg=$("$cli" gis "$flevo" "$out/flevo.gpkg" 2>&1)
check "GeoPackage exits 0" test $? -eq 0
check "the message counts what was written" grep -q "$(pens "$flevo") penetrations" <<<"$msg"
same "three layers" "penetrations
plots
readings" "$(sqlite3 "$out/flevo.gpkg" "select table_name from gpkg_contents order by 1")"
same "every reading, through SQL" "$(readings "$flevo")" "$(sqlite3 "$out/flevo.gpkg" "select count(*) from readings")"
same "the first penetration's readings in depth order" \
  "$(awk -F'\t' '/\t[NS][0-9 ]/ { for (i = 1; i <= 81; ++i) if ($i != -1) print $i; exit }' "$flevo" | tr -d '\r')" \
  "$(sqlite3 "$out/flevo.gpkg" "select force_n from readings where pen_id = 1 order by depth_cm")"
same "dates as yyyy-mm-dd" "2024-03-14" "$(sqlite3 "$out/flevo.gpkg" "select date from penetrations where id = 1")"

# Several files, one output; ids unique across them. A file name hostile to SQL and CSV.
cp "$broad" "$home/it's \"a\", day;--.pen"
"$cli" gis "$flevo" "$home/it's \"a\", day;--.pen" "$out/season.csv" 2>/dev/null
check "CSV of two files exits 0" test $? -eq 0
same "CSV: one row per penetration of both files" "$(( $(pens "$flevo") + $(pens "$broad") ))" \
  "$(ogrinfo -ro -q -al -oo GEOM_POSSIBLE_NAMES=geometry "$out/season.csv" | grep -c "OGRFeature")"
same "the hostile file name round-trips" "it's \"a\", day;--.pen" \
  "$(ogrinfo -ro -q -al -oo AUTODETECT_TYPE=YES "$out/season.csv" -where "id = $(( $(pens "$flevo") + 1 ))" | sed -n 's/^  source (String) = //p')"
same "ids unique" "$(( $(pens "$flevo") + $(pens "$broad") ))" \
  "$(ogrinfo -ro -q -al -oo AUTODETECT_TYPE=YES "$out/season.csv" | sed -n 's/^  id (Integer) = //p' | sort -u | wc -l)"

# --format over the extension, --what plots into a one-layer format.
"$cli" gis "$flevo" "$out/plots.data" --format GeoJSON --what plots 2>/dev/null
check "--format GeoJSON --what plots exits 0" test $? -eq 0
same "one feature per plot started" "4" "$(ogrinfo -ro -q -al "$out/plots.data" | grep -c OGRFeature)"
"$cli" gis "$flevo" "$out/flevo.shp" --what plots --layers 0-15,15-30 2>/dev/null
check "Shapefile exits 0" test $? -eq 0
check "Shapefile fields follow --layers" bash -c "ogrinfo -ro -so -al '$out/flevo.shp' | grep -q '^ci_15_30:'"

# An existing output: refused with exit 1 and left as it was, replaced with --overwrite.
before=$(md5sum < "$out/flevo.gpkg")
msg=$("$cli" gis "$broad" "$out/flevo.gpkg" 2>&1)
check "an existing output exits 1" test $? -eq 1
check "the message says --overwrite" grep -q -- "--overwrite" <<<"$msg"
same "the existing output is untouched" "$before" "$(md5sum < "$out/flevo.gpkg")"
"$cli" gis "$broad" "$out/flevo.gpkg" --overwrite 2>/dev/null
check "--overwrite exits 0" test $? -eq 0
same "--overwrite replaced it" "$(pens "$broad")" "$(sqlite3 "$out/flevo.gpkg" "select count(*) from penetrations")"

# --append: the same file again is refused, nothing written; another file is added.
msg=$("$cli" gis "$broad" "$out/flevo.gpkg" --append 2>&1)
check "appending the same file exits 1" test $? -eq 1
check "the message names the file" grep -q "broadbalk-2023.pen" <<<"$msg"
"$cli" gis "$flevo" "$out/flevo.gpkg" --append 2>/dev/null
check "appending another file exits 0" test $? -eq 0
same "appended" "$(( $(pens "$flevo") + $(pens "$broad") ))" "$(sqlite3 "$out/flevo.gpkg" "select count(distinct id) from penetrations")"

# Refusals with exit 2.
usage() {  # usage NAME WORD ARGS...
  local name=$1 word=$2; shift 2
  local msg
  msg=$("$cli" gis "$flevo" "$@" 2>&1 >/dev/null)
  check "$name exits 2" test $? -eq 2
  check "$name: message names it" grep -qi -- "$word" <<<"$msg"
}
usage "unknown extension" "--format" "$out/x.txt"
usage "unknown format" "unknown format" "$out/x.gpkg" --format XLSX
usage "unknown layer" "penetrations or plots" "$out/x.csv" --what soil
usage "append to a one-layer format" "GeoPackage" "$out/x.csv" --append
usage "overwrite and append" "exclude" "$out/x.gpkg" --append --overwrite
usage "a bad layer list" "overlaps" "$out/x.gpkg" --layers 0-10,5-20
"$cli" gis "$out/x.gpkg" 2>/dev/null
check "no output named exits 2" test $? -eq 2

# Counts of one read in the singular, in every language.
{
  printf 'PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t4711\r\nPROJECT NAME:\tONE     \r\n'
  printf 'USERNAME:\tTEST    \r\nNUMBER OF PLOTS:\t1\r\nNUMBER OF PLOTS STARTED:\t1\r\n'
  printf 'PLOTNAME 1\tA       \r\nPLOTDATE 1\t14-05-24\r\nNUMBER OF PEN/PLOT:\t1\r\nNUMBER OF PENETRATIONS:\t1\r\n'
  printf 'CONE TYPE:\t1.0 cm\xB2, 60\xB0\r\nPENETRATION SPEED:\t2\r\n'
  pen_line 20 'N52 01.234 E005 12.345' 100 0 0
} > "$home/one.pen"
while IFS='|' read -r lang all one_layer; do
  msg=$("$cli" gis "$home/one.pen" "$out/one-$lang.gpkg" --lang "$lang" 2>&1)
  check "$lang: one of each, singular" grep -qF "$all" <<<"$msg"
  msg=$("$cli" gis "$home/one.pen" "$out/one-$lang.geojson" --what plots --lang "$lang" 2>&1)
  check "$lang: one plot, singular" grep -qF "$one_layer" <<<"$msg"
done <<'EOF_CASES'
en|1 penetration, 1 plot and 1 reading written to|1 plot written to
de|1 Einstich, 1 Messpunkt und 1 Messwert in|1 Messpunkt in
nl|1 penetratie, 1 plot en 1 meetwaarde naar|1 plot naar
fr|1 pénétration, 1 parcelle et 1 mesure écrits dans|1 parcelle écrite dans
es|1 penetración, 1 parcela y 1 lectura escritos en|1 parcela escrita en
EOF_CASES

# A folder in the target's place is told as a folder, with or without --overwrite or --append.
for target in folder.gpkg folder.geojson; do
  mkdir "$out/$target"
  for flag in "" --overwrite --append; do
    [ "$flag" = --append ] && [ "$target" != folder.gpkg ] && continue
    msg=$("$cli" gis "$flevo" "$out/$target" $flag 2>&1)
    check "$target $flag: exits 1" test $? -eq 1
    same "$target $flag: said to be a folder" "$out/$target was not written: it is a folder." "$msg"
  done
done

# A failure leaves nothing: a folder that does not exist, a file that is no GeoPackage.
"$cli" gis "$flevo" "$out/none/x.gpkg" 2>/dev/null
check "a missing folder exits 1" test $? -eq 1
echo junk > "$out/junk.gpkg"
msg=$("$cli" gis "$flevo" "$out/junk.gpkg" --append 2>&1)
check "appending to junk exits 1" test $? -eq 1
check "the message names the file" grep -q "junk.gpkg" <<<"$msg"
same "junk untouched" "junk" "$(cat "$out/junk.gpkg")"
same "no work folders left" "" "$(find "$out" -name '.tlm-*')"

finish
