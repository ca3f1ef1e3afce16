#!/usr/bin/env bash
# talmaro-cli analyse: the three tables on a small project worked out by hand, units, --off,
# JSON, the refusals with exit 2, a project without cone index, and the delivered examples.
# Usage: analyse_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"

make_pen() {  # make_pen CONE_TEXT: two plots of two penetrations
  local gps='N52 01.234 E005 12.345'
  printf 'PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\nPROJECT NAME:\tHAND    \r\n'
  printf 'USERNAME:\tTEST    \r\nNUMBER OF PLOTS:\t2\r\nNUMBER OF PLOTS STARTED:\t2\r\n'
  printf 'PLOTNAME 1\tWEST    \r\nPLOTDATE 1\t14-05-24\r\nPLOTNAME 2\tEAST    \r\nPLOTDATE 2\t15-05-24\r\n'
  printf 'NUMBER OF PEN/PLOT:\t2\r\nNUMBER OF PENETRATIONS:\t4\r\nCONE TYPE:\t%s\r\nPENETRATION SPEED:\t2\r\n' "$1"
  pen_line 20 "$gps" 100 0 9 300 10 19   # plot 1, 1: 1 MPa to 10 cm, 3 MPa to 20 cm
  pen_line 30 "$gps" 200 0 9              # plot 1, 2: 2 MPa to 10 cm
  pen_line 0 "$gps"                       # plot 2, 1: no reading at all
  pen_line 0 "$gps" 150 0 80              # plot 2, 2: 1.5 MPa all the way
}
make_pen $'1.0 cm\xB2, 60\xB0' > "$home/hand.pen"
make_pen $'0.5 cm\xB2, 60\xB0' > "$home/newton.pen"
crlf() { tr -d '\r'; }
run() { "$cli" analyse "$home/hand.pen" --layers 0-10,10-20 "$@"; }

same "layers table" "plot,plot_name,top_cm,bottom_cm,n,mean,sd,median,min,max,unit
1,WEST,0,10,2,1.500,0.707,1.500,1.000,2.000,MPa
1,WEST,10,20,1,3.000,,3.000,3.000,3.000,MPa
2,EAST,0,10,1,1.500,,1.500,1.500,1.500,MPa
2,EAST,10,20,1,1.500,,1.500,1.500,1.500,MPa" "$(run | crlf)"
check "CSV lines end CR LF" test "$(run | grep -c $'\r$')" -eq 5

# The target depth is 80 cm (plot 2, 2): the others stopped short; the step from 1 to 3 MPa
# at 10 cm rises 1 MPa above the median of its neighbours (a spike).
same "hardpan table" "plot,plot_name,penetration,top_cm,bottom_cm,thickness_cm,reaches_end,runs,peak,peak_cm,unit,flags,excluded
1,WEST,1,10,19,10,1,1,3.000,10,MPa,\"short,refusal,spike\",
1,WEST,2,0,9,10,1,1,2.000,0,MPa,\"short,refusal\",
2,EAST,1,,,,,,,,MPa,\"empty,no_moisture\",
2,EAST,2,,,,,,1.500,0,MPa,no_moisture," "$(run --table hardpan | crlf)"

plots_header="plot,plot_name,penetrations,share_pct,class,threshold,class_depth_cm,unit,mean_moisture,excluded,threshold_preset,min_thickness_cm,moisture_ref,moisture_exponent,project_flags,moisture_fit_n,moisture_fit_r2"
same "plots table" "$plots_header
1,WEST,2,100.0,severe,2.000,38,MPa,25.0,0,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",,
2,EAST,1,0.0,none,2.000,38,MPa,,0,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",," "$(run --table plots | crlf)"

# 300 psi = 2.068 MPa: penetration 2 of plot 1 (2.0 MPa) no longer reaches it.
same "psi threshold and unit" "$plots_header
1,WEST,2,50.0,slight,300.0,38,psi,25.0,0,custom,1,,,\"speed,cone\",," "$(run --table plots --plot 1 --unit psi --threshold 300 | crlf)"

# Penetrations left out: for their flags, by a person in the exclusions file, not at all.
same "--exclude: left out for the flags asked, listed without values" "1,WEST,1,,,,,,,,MPa,\"short,refusal,spike\",spike
1,WEST,2,0,9,10,1,1,2.000,0,MPa,\"short,refusal\"," "$(run --table hardpan --plot 1 --exclude spike,empty | crlf | sed 1d)"
same "--exclude: counted in the plots table" "1,WEST,1,100.0,severe,2.000,38,MPa,30.0,1,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",," \
  "$(run --table plots --plot 1 --exclude spike | crlf | sed -n 2p)"
printf '# left out by hand\n1\t2\tstone at 5 cm\n' > "$home/hand.pen.exclusions"
same "exclusions file: the reason in the hardpan table" "1,WEST,2,,,,,,,,MPa,\"short,refusal\",stone at 5 cm" \
  "$(run --table hardpan --plot 1 | crlf | sed -n 3p)"
same "exclusions file: counted" "1,WEST,1,100.0,severe,2.000,38,MPa,20.0,1,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",," \
  "$(run --table plots --plot 1 | crlf | sed -n 2p)"
same "--no-exclusions" "1,WEST,2,100.0,severe,2.000,38,MPa,25.0,0,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",," \
  "$(run --table plots --plot 1 --no-exclusions | crlf | sed -n 2p)"
rm "$home/hand.pen.exclusions"

# Presets and the minimum thickness: the 10 cm runs of plot 1 are no hardpan from 11 cm on.
same "--threshold-preset" "1,WEST,2,50.0,slight,2.070,38,MPa,25.0,0,300 psi (2.07 MPa),1,,,\"speed,cone\",," \
  "$(run --table plots --plot 1 --threshold-preset 300-psi | crlf | sed -n 2p)"
same "--min-thickness" "1,WEST,1,,,,,,3.000,10,MPa,\"short,refusal,spike\",
1,WEST,2,,,,,,2.000,0,MPa,\"short,refusal\"," "$(run --table hardpan --plot 1 --min-thickness 11 | crlf | sed 1d)"
same "--min-thickness: the share" "1,WEST,2,0.0,none,2.000,38,MPa,25.0,0,\"Root growth limited, 2.0 MPa\",11,,,\"speed,cone\",," \
  "$(run --table plots --plot 1 --min-thickness 11 | crlf | sed -n 2p)"

# Moisture correction to 25 %: 3.0 MPa at 20 % -> 2.147, 2.0 MPa at 30 % -> 2.629; plot 2 has
# no moisture: left out.
same "corrected to 25 %, b = -1.5" "1,WEST,1,10,19,10,1,1,2.147,10,MPa,\"short,refusal,spike\",
1,WEST,2,0,9,10,1,1,2.629,0,MPa,\"short,refusal\",
2,EAST,1,,,,,,,,MPa,\"empty,no_moisture\",no_moisture
2,EAST,2,,,,,,,,MPa,no_moisture,no_moisture" \
  "$(run --table hardpan --moisture-ref 25 --moisture-exponent -1.5 | crlf | sed 1d)"
same "corrected: the plots table says so" "2,EAST,0,,,2.000,38,MPa,,2,\"Root growth limited, 2.0 MPa\",1,25.0,-1.500,\"speed,cone\",," \
  "$(run --table plots --moisture-ref 25 --moisture-exponent -1.5 | crlf | sed -n 3p)"
msg=$(run --moisture-ref 25 --moisture-exponent fit 2>&1 >/dev/null)
check "a fit on too few pairs exits 1" test $? -eq 1
check "a fit on too few pairs: the message says how many it needs" grep -q "at least 10" <<<"$msg"
same "kPa layer values" "1,WEST,0,10,2,1500.0,707.1,1500.0,1000.0,2000.0,kPa" \
  "$(run --unit kPa --plot 1 | crlf | sed -n 2p)"
# Class depth 9 cm: penetration 1 reaches 2 MPa only at 10 cm.
same "class depth" "1,WEST,2,50.0,slight,2.000,9,MPa,25.0,0,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",," \
  "$(run --table plots --plot 1 --class-depth 9 | crlf | sed -n 2p)"
same "--off counts from 1 in every plot" "plot,plot_name,top_cm,bottom_cm,n,mean,sd,median,min,max,unit
1,WEST,0,10,1,2.000,,2.000,2.000,2.000,MPa
1,WEST,10,20,0,,,,,,MPa
2,EAST,0,10,1,1.500,,1.500,1.500,1.500,MPa
2,EAST,10,20,1,1.500,,1.500,1.500,1.500,MPa" "$(run --off 1 | crlf)"

json=$(run --table hardpan --format json --plot 2)
check "JSON exit 0" test $? -eq 0
check "JSON: null where CSV is empty, numbers as numbers" python3 -c '
import json, sys
rows = json.loads(sys.argv[1])
assert [r["penetration"] for r in rows] == [1, 2], rows
assert rows[0]["top_cm"] is None and rows[0]["peak"] is None, rows[0]
assert rows[1]["peak"] == 1.5 and rows[1]["plot_name"] == "EAST" and rows[1]["unit"] == "MPa", rows[1]
' "$json"

# Refusals: exit 2 with a message naming the fault.
refused() {  # refused NAME WORD ARGS...: exit 2 and the message holds WORD
  local name=$1 word=$2; shift 2
  local msg
  msg=$("$cli" analyse "$home/hand.pen" "$@" 2>&1 >/dev/null)
  local status=$?
  check "$name exits 2" test "$status" -eq 2
  check "$name: message names it" grep -qi -- "$word" <<<"$msg"
}
refused "overlapping layers" "overlaps" --layers 0-10,5-20
refused "unordered layers" "above" --layers 10-20,0-10
refused "a layer outside 0..80" "outside" --layers 70-90
refused "a layer without depth" "no depth" --layers 10-10
refused "a layer that is no layer" "item 2" --layers 0-10,abc
refused "threshold 0" "above 0" --threshold 0
refused "negative threshold" "above 0" --threshold -2
refused "unknown unit" "bar" --unit bar
refused "class depth beyond 80" "80" --class-depth 81
refused "unknown table" "hardpan" --table soil
refused "unknown format" "json" --format xml
refused "penetration 0" "from 1" --off 0
refused "unknown flag" "stone" --exclude short,stone
refused "unknown preset" "300-psi" --threshold-preset hard
refused "threshold and preset" "not both" --threshold 2 --threshold-preset 300-psi
refused "min thickness 0" "1 to 81" --min-thickness 0
refused "moisture 0" "above 0" --moisture-ref 0
refused "moisture beyond 100" "above 0" --moisture-ref 101
refused "an exponent that is no number" "fit" --moisture-ref 25 --moisture-exponent steep
refused "an exponent without reference" "--moisture-ref" --moisture-exponent -1.5
refused "a penetration the plots do not have" "no penetration 3" --off 3
"$cli" analyse "$home/hand.pen" --plot 3 >/dev/null 2>&1
check "a plot that does not exist exits 1" test $? -eq 1
"$cli" analyse "$home/missing.pen" >/dev/null 2>&1
check "a missing file exits 1" test $? -eq 1

# Several files in one run: every row begins with the file it comes from.
cp "$home/hand.pen" "$home/second.pen"
same "two files: a source column" "source,$plots_header
hand.pen,1,WEST,2,100.0,severe,2.000,38,MPa,25.0,0,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",,
second.pen,1,WEST,2,100.0,severe,2.000,38,MPa,25.0,0,\"Root growth limited, 2.0 MPa\",1,,,\"speed,cone\",," \
  "$("$cli" analyse "$home/hand.pen" "$home/second.pen" --table plots --plot 1 | crlf)"
msg=$("$cli" analyse "$home/hand.pen" "$home/missing.pen" 2>&1 >/dev/null)
check "two files, one missing: exit 1" test $? -eq 1
check "two files, one missing: the message names it" grep -q "missing.pen" <<<"$msg"
check "the examples in one run: one table" test "$("$cli" analyse "$examples"/*.pen --unit N --table plots | crlf | \
  grep -c '^source,')" -eq 1

# No cone index: exit 1 with the reason, unless the analysis is asked in newtons.
msg=$("$cli" analyse "$home/newton.pen" 2>&1 >/dev/null)
check "newton project exits 1" test $? -eq 1
check "newton project: the message says --unit N" grep -q -- "--unit N" <<<"$msg"
same "newton project in N" "1,WEST,2,,,,,N,25.0,0,,,,,\"speed,cone\",," \
  "$("$cli" analyse "$home/newton.pen" --unit N --table plots --plot 1 | crlf | sed -n 2p)"
same "newton project: layers in N, no hardpan but the peak" "1,WEST,1,,,,,,300.0,10,N,\"short,spike\"," \
  "$("$cli" analyse "$home/newton.pen" --unit N --table hardpan | crlf | sed -n 2p)"

# Messages follow the language.
msg=$("$cli" analyse "$home/hand.pen" --unit bar --lang de 2>&1 >/dev/null)
check "a German message" grep -q "unbekannte Einheit" <<<"$msg"

# The delivered examples: every plot, every table.
for f in broadbalk-2023 flevoland-2024 wageningen-2cm2 foulum-v5; do
  for t in layers hardpan plots; do
    "$cli" analyse "$examples/$f.pen" --table "$t" > "$home/$f-$t.csv" 2>/dev/null
    check "$f $t exits 0" test $? -eq 0
  done
done
check "broadbalk: 6 layers per plot" \
  test $(( $(wc -l < "$home/broadbalk-2023-layers.csv") - 1 )) -eq $(( 6 * ($(wc -l < "$home/broadbalk-2023-plots.csv") - 1) ))
check "broadbalk: a hardpan row per penetration" test $(( $(wc -l < "$home/broadbalk-2023-hardpan.csv") - 1 )) -eq 30

echo "analyse: $passed passed, $failed failed"
test "$failed" -eq 0
