#!/usr/bin/env bash
# talmaro-cli compare: the depth and layer tables on a small project whose Welch figures were
# worked out independently (mpmath), readings missing at some depths, several files and plot
# lists, units, JSON, the warnings, the pictures, and the refusals.
# Usage: compare_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
# Three plots of five penetrations. With the 1 cm² cone 100 N is 1 MPa:
#   plot 1 WEST   1, 2, 3, 4, 5 MPa from 0 to 20 cm, moisture 20 %
#   plot 2 EAST   3, 4, 5, 6 MPa from 0 to 20 cm and 7 MPa from 0 to 10 cm, moisture 20 %
#   plot 3 NORTH  as EAST, moisture 25 %
make_pen() {  # make_pen CONE_TEXT
  printf 'PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\nPROJECT NAME:\tHAND    \r\n'
  printf 'USERNAME:\tTEST    \r\nNUMBER OF PLOTS:\t3\r\nNUMBER OF PLOTS STARTED:\t3\r\n'
  printf 'PLOTNAME 1\tWEST    \r\nPLOTDATE 1\t14-05-24\r\nPLOTNAME 2\tEAST    \r\nPLOTDATE 2\t15-05-24\r\n'
  printf 'PLOTNAME 3\tNORTH   \r\nPLOTDATE 3\t16-05-24\r\n'
  printf 'NUMBER OF PEN/PLOT:\t5\r\nNUMBER OF PENETRATIONS:\t15\r\nCONE TYPE:\t%s\r\nPENETRATION SPEED:\t2\r\n' "$1"
  local f
  for f in 100 200 300 400 500; do pen_line 20 'N52 01.234 E005 12.345' $f 0 20; done
  for f in 300 400 500 600; do pen_line 20 'N52 01.234 E005 12.345' $f 0 20; done
  pen_line 20 'N52 01.234 E005 12.345' 700 0 10
  for f in 300 400 500 600; do pen_line 25 'N52 01.234 E005 12.345' $f 0 20; done
  pen_line 25 'N52 01.234 E005 12.345' 700 0 10
}
make_pen $'1.0 cm\xB2, 60\xB0' > "$home/hand.pen"
cp "$home/hand.pen" "$home/copy.pen"
make_pen $'2.0 cm\xB2, 60\xB0' > "$home/wide.pen"
make_pen $'0.5 cm\xB2, 60\xB0' > "$home/newton.pen"
crlf() { tr -d '\r'; }
run() { "$cli" compare --a "$home/hand.pen:1" --b "$home/hand.pen:2" "$@"; }

# Expected, worked out independently: A = 1..5 against B = 3..7 gives t = -2, df = 8,
# p = 0.080516 (Student's and Welch's tests agree with equal variances and sizes); against
# B = 3..6 (the 7 MPa penetration ends at 10 cm): t = -1.56670, df = 6.98077, p = 0.161286.
out=$(run | crlf)
same "header" "depth_cm,n_a,mean_a,sd_a,n_b,mean_b,sd_b,diff,t,df,p" "$(sed -n 1p <<<"$out")"
same "depth 0" "0,5,3.000,1.581,5,5.000,1.581,-2.000,-2.000,8.000,0.08052" "$(sed -n 2p <<<"$out")"
same "depth 10, the last with five in B" "10,5,3.000,1.581,5,5.000,1.581,-2.000,-2.000,8.000,0.08052" \
  "$(sed -n 12p <<<"$out")"
same "depth 11, a reading missing in B" "11,5,3.000,1.581,4,4.500,1.291,-1.500,-1.567,6.981,0.1613" \
  "$(sed -n 13p <<<"$out")"
same "depth 21, no readings at all" "21,0,,,0,,,,,," "$(sed -n 23p <<<"$out")"
check "a row per depth 0..80" test "$(wc -l <<<"$out")" -eq 82
check "CSV lines end CR LF" test "$(run | grep -c $'\r$')" -eq 82

same "layers table" "top_cm,bottom_cm,n_a,mean_a,sd_a,n_b,mean_b,sd_b,diff,t,df,p
0,10,5,3.000,1.581,5,5.000,1.581,-2.000,-2.000,8.000,0.08052
10,30,5,3.000,1.581,5,5.000,1.581,-2.000,-2.000,8.000,0.08052
30,80,0,,,0,,,,,," "$(run --table layers --layers 0-10,10-30,30-80 | crlf)"
same "kPa: one decimal; t, df and p unchanged" "0,10,5,3000.0,1581.1,5,5000.0,1581.1,-2000.0,-2.000,8.000,0.08052" \
  "$(run --table layers --layers 0-10 --unit kPa | crlf | sed -n 2p)"

json=$(run --table layers --layers 0-10,30-80 --format json)
check "JSON: numbers, and null where the CSV is empty" python3 -c '
import json, sys
rows = json.loads(sys.argv[1])
assert rows[0]["top_cm"] == 0 and rows[0]["n_a"] == 5 and rows[0]["t"] == -2.0 and rows[0]["p"] == 0.08052, rows[0]
assert rows[1]["mean_a"] is None and rows[1]["p"] is None and rows[1]["n_b"] == 0, rows[1]
' "$json"

# Groups from several files and plot lists: each plot counts once per file.
same "two files in group A double its sample" "0,10,3.000,1.491,5,5.000,1.581,-2.000" \
  "$("$cli" compare --a "$home/hand.pen:1" --a "$home/copy.pen:1" --b "$home/hand.pen:2" | crlf | sed -n 2p | cut -d, -f1-8)"
same "a plot named twice counts once" "$(run | crlf | sed -n 2p)" \
  "$("$cli" compare --a "$home/hand.pen:1,1" --b "$home/hand.pen:2" | crlf | sed -n 2p)"
same "ranges and all" "0,15,4.333,1.759,10,5.000,1.491" \
  "$("$cli" compare --a "$home/hand.pen:all" --b "$home/hand.pen:2-3" | crlf | sed -n 2p | cut -d, -f1-7)"
same "--off leaves penetrations out of both groups" "0,4,2.500,1.291,4,4.500,1.291" \
  "$(run --off 5 | crlf | sed -n 2p | cut -d, -f1-7)"

# Warnings on standard error; the table is still written.
msg=$("$cli" compare --a "$home/hand.pen:1" --b "$home/hand.pen:3" 2>&1 >/dev/null)
check "moisture 20 % against 25 % is warned of" grep -q "moisture" <<<"$msg"
check "the warning gives both means" grep -q "20.0.*25.0" <<<"$msg"
msg=$(run 2>&1 >/dev/null)
check "no warning for equal moistures and one cone" test -z "$msg"
msg=$("$cli" compare --a "$home/hand.pen:1" --b "$home/wide.pen:2" 2>&1 >/dev/null)
check "different cones are warned of" grep -q "cone" <<<"$msg"
same "different cones: each converted with its own" "0,5,3.000,1.581,5,2.500,0.791" \
  "$("$cli" compare --a "$home/hand.pen:1" --b "$home/wide.pen:2" 2>/dev/null | crlf | sed -n 2p | cut -d, -f1-7)"

# Newtons only with newtons.
msg=$("$cli" compare --a "$home/newton.pen:1" --b "$home/hand.pen:2" --unit N 2>&1 >/dev/null)
check "mixing newtons with cone index exits 1" test $? -eq 1
check "mixing: the message says why" grep -q "newtons" <<<"$msg"
same "newton projects compare in N" "11,5,300.0,158.1,4,450.0,129.1,-150.0,-1.567,6.981,0.1613" \
  "$("$cli" compare --a "$home/newton.pen:1" --b "$home/newton.pen:2" --unit N | crlf | sed -n 13p)"
"$cli" compare --a "$home/newton.pen:1" --b "$home/newton.pen:2" >/dev/null 2>&1
check "newton projects without --unit N exit 1" test $? -eq 1

# Pictures.
for ext in png svg pdf PNG; do
  run --plot "$home/chart.$ext" > /dev/null
  check "--plot .$ext exits 0" test $? -eq 0
done
check "PNG" test "$(head -c 4 "$home/chart.png" | tail -c 3)" = "PNG"
check "SVG" grep -q "<svg" "$home/chart.svg"
check "PDF" test "$(head -c 4 "$home/chart.pdf")" = "%PDF"

# Refusals.
refused() {  # refused NAME STATUS WORD ARGS...
  local name=$1 status=$2 word=$3; shift 3
  local msg
  msg=$("$cli" compare "$@" 2>&1 >/dev/null)
  local got=$?
  check "$name exits $status" test "$got" -eq "$status"
  check "$name: message names it" grep -qi -- "$word" <<<"$msg"
}
refused "a plot the file does not hold" 2 "no plot 4" --a "$home/hand.pen:1" --b "$home/hand.pen:2,4"
refused "no group B" 2 "both groups" --a "$home/hand.pen:1"
refused "an empty group" 2 "Group A" --a "$home/hand.pen:1" --b "$home/hand.pen:2" --off 1,2,3,4,5
refused "no plot list" 2 "FILE.pen:PLOTS" --a "$home/hand.pen" --b "$home/hand.pen:2"
refused "a plot list that is none" 2 "FILE.pen:PLOTS" --a "$home/hand.pen:3-1" --b "$home/hand.pen:2"
refused "plot 0" 2 "FILE.pen:PLOTS" --a "$home/hand.pen:0" --b "$home/hand.pen:2"
refused "unknown table" 2 "depths" --a "$home/hand.pen:1" --b "$home/hand.pen:2" --table plots
refused "unknown picture type" 2 ".svg" --a "$home/hand.pen:1" --b "$home/hand.pen:2" --plot "$home/chart.gif"
refused "a layer list that is none" 2 "overlaps" --a "$home/hand.pen:1" --b "$home/hand.pen:2" --layers 0-10,5-20
"$cli" compare --a "$home/missing.pen:1" --b "$home/hand.pen:2" >/dev/null 2>&1
check "a missing file exits 1" test $? -eq 1

# A delivered example: the tramline against the wheat.
"$cli" compare --a "$examples/flevoland-2024.pen:3" --b "$examples/flevoland-2024.pen:1" --table layers \
  > "$home/flevoland.csv" 2>/dev/null
check "flevoland exits 0" test $? -eq 0
check "flevoland: a row per default layer" test "$(wc -l < "$home/flevoland.csv")" -eq 7

echo "compare: $passed passed, $failed failed"
test "$failed" -eq 0
