#!/usr/bin/env bash
# talmaro-cli quality: the flags of a small project worked out by hand, the reasons of the
# exclusions file, --exclude, JSON, several files and the refusals.
# Usage: quality_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"

{
  printf 'PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\nPROJECT NAME:\tHAND    \r\n'
  printf 'USERNAME:\tTEST    \r\nNUMBER OF PLOTS:\t2\r\nNUMBER OF PLOTS STARTED:\t2\r\n'
  printf 'PLOTNAME 1\tWEST    \r\nPLOTDATE 1\t14-05-24\r\nPLOTNAME 2\tEAST    \r\nPLOTDATE 2\t15-05-24\r\n'
  printf 'NUMBER OF PEN/PLOT:\t2\r\nNUMBER OF PENETRATIONS:\t4\r\nCONE TYPE:\t1.0 cm\xB2, 60\xB0\r\nPENETRATION SPEED:\t3\r\n'
  pen_line 20 'N52 01.234 E005 12.345' 100 0 40 250 41 41  # stopped on a stone at 41 cm
  pen_line 30 'N52 01.234 E005 12.345' 100 0 80 300 30 30  # a spike at 30 cm
  pen_line 0 'N52 01.234 E005 12.345'                      # no reading, no moisture
  pen_line 25 'N00 00.000 E000 00.000' 100 0 79                              # no position; 79 cm is not short
} > "$home/hand.pen"
crlf() { tr -d '\r'; }

same "one row per penetration" "source,plot,plot_name,pen,last_cm,flags,excluded
hand.pen,1,WEST,1,41,\"short,refusal\",
hand.pen,1,WEST,2,80,spike,
hand.pen,2,EAST,1,,\"empty,no_moisture\",
hand.pen,2,EAST,2,79,no_position," "$("$cli" quality "$home/hand.pen" | crlf)"
"$cli" quality "$home/hand.pen" > /dev/null
check "exit 0" test $? -eq 0

printf '1\t2\ton the wheel track\n' > "$home/hand.pen.exclusions"
same "the person's reason, and the flags asked to leave out" "hand.pen,1,WEST,1,41,\"short,refusal\",refusal
hand.pen,1,WEST,2,80,spike,on the wheel track
hand.pen,2,EAST,1,,\"empty,no_moisture\",empty" \
  "$("$cli" quality "$home/hand.pen" --exclude refusal,empty | crlf | sed -n 2,4p)"
same "--no-exclusions" "hand.pen,1,WEST,2,80,spike," \
  "$("$cli" quality "$home/hand.pen" --no-exclusions | crlf | sed -n 3p)"
same "a threshold above the stone: no refusal" "hand.pen,1,WEST,1,41,short," \
  "$("$cli" quality "$home/hand.pen" --threshold-preset forest-turf | crlf | sed -n 2p)"

json=$("$cli" quality "$home/hand.pen" --format json)
check "JSON: numbers, null and the reason" python3 -c '
import json, sys
rows = json.loads(sys.argv[1])
assert len(rows) == 4, rows
assert rows[2]["last_cm"] is None and rows[2]["pen"] == 1 and rows[2]["plot"] == 2, rows[2]
assert rows[1]["excluded"] == "on the wheel track" and rows[1]["flags"] == "spike", rows[1]
' "$json"

cp "$home/hand.pen" "$home/second.pen"
check "two files: eight rows after the header" test "$("$cli" quality "$home/hand.pen" "$home/second.pen" | crlf | \
  grep -c '^second.pen,')" -eq 4
"$cli" quality "$examples"/*.pen > /dev/null
check "the examples exit 0" test $? -eq 0
# A fitted moisture exponent is told with its n and R², as analyse tells it; one that cannot
# be fitted is told too, and the table is written all the same.
"$cli" quality "$examples/broadbalk-2023.pen" --moisture-ref 25 --moisture-exponent fit >/dev/null 2>"$home/fit.txt"
check "a fit: exit 0" test $? -eq 0
check "a fit: b, n and R² told" grep -qxF "broadbalk-2023.pen: b = -0.684 fitted (n = 178, within-layer R² = 0.312)." "$home/fit.txt"
# Without the short and the spiked penetrations only one with a moisture is left: 6 pairs.
rows=$("$cli" quality "$home/hand.pen" --moisture-ref 25 --moisture-exponent fit --exclude short,spike \
  2>"$home/fit.txt" | crlf | wc -l)
check "too few pairs: the table all the same" test "$rows" -eq 5
check "too few pairs: told" grep -q "^hand.pen: The moisture exponent cannot be fitted on 6 pairs" "$home/fit.txt"

# A boundary over the western columns of an example: the eastern ones (33.49' E and beyond) lie outside.
printf '%s' '{"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon",
"coordinates":[[[5.555,52.52],[5.558,52.52],[5.558,52.54],[5.555,52.54],[5.555,52.52]]]}}]}' > "$home/west.geojson"
field="$examples/flevoland-2024.pen"
check "outside: exactly the penetrations east of the boundary" python3 -c '
import csv, io, re, sys
rows = list(csv.DictReader(io.StringIO(sys.argv[1])))
east = [float(m) > 33.48 for m in re.findall(rb"N\d\d \d\d\.\d+ E\d+ (\d\d\.\d+)", open(sys.argv[2], "rb").read())]
assert len(rows) == len(east) and any(east) and not all(east), (len(rows), len(east))
for row, out in zip(rows, east):
    assert ("outside" in row["flags"].split(",")) == out, row
    assert (row["excluded"] == "outside") == out, row
' "$("$cli" quality "$field" --boundary "$home/west.geojson" --exclude outside)" "$field"
check "without a boundary nothing is outside" test "$("$cli" quality "$field" | grep -c outside)" -eq 0
"$cli" quality "$field" --boundary "$home/missing.geojson" > /dev/null 2>&1
check "a missing boundary exits 1" test $? -eq 1

"$cli" quality "$home/hand.pen" --exclude stones > /dev/null 2>&1
check "an unknown flag exits 2" test $? -eq 2
"$cli" quality "$home/missing.pen" > /dev/null 2>&1
check "a missing file exits 1" test $? -eq 1
"$cli" quality > /dev/null 2>&1
check "no file exits 2" test $? -eq 2

echo "quality: $passed passed, $failed failed"
test "$failed" -eq 0
