#!/usr/bin/env bash
# talmaro-cli sheet: the wide and long tables of a small project against its readings, units
# and newtons without cone index, both dialects, several files into one, the XLSX workbook,
# --off, and the refusals (exit 2 bad options, exit 1 unreadable input or an existing output
# without --overwrite), none of which writes anything.
# Usage: sheet_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
out=$home/out
mkdir -p "$out"

make_pen() {  # make_pen PROJECT CONE_TEXT: two plots of two penetrations
  printf 'PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\nPROJECT NAME:\t%s\r\n' "$1"
  printf 'USERNAME:\tTEST    \r\nNUMBER OF PLOTS:\t2\r\nNUMBER OF PLOTS STARTED:\t2\r\n'
  printf 'PLOTNAME 1\tWEST,A  \r\nPLOTDATE 1\t14-05-24\r\nPLOTNAME 2\t@EAST   \r\nPLOTDATE 2\t15-05-24\r\n'
  printf 'NUMBER OF PEN/PLOT:\t2\r\nNUMBER OF PENETRATIONS:\t4\r\nCONE TYPE:\t%s\r\nPENETRATION SPEED:\t2\r\n' "$2"
  pen_line 20 'N52 01.234 E005 12.345' 100 0 1 125 2 2   # 1.0, 1.0 and 1.25 MPa at 0..2 cm
  pen_line 0 'N00 00.000 E000 00.000' 200 80 80         # 2 MPa at 80 cm only, no position
  pen_line 0 'N52 01.234 W005 12.345'                    # no reading at all
  pen_line 30 'N52 01.234 E005 12.345' 150 0 0
}
make_pen 'HAND    ' $'1.0 cm\xB2, 60\xB0' > "$home/hand.pen"
make_pen 'NEWTON  ' $'0.5 cm\xB2, 60\xB0' > "$home/newton.pen"
crlf() { tr -d '\r'; }
empties() { printf '%*s' "$1" '' | tr ' ' ','; }  # empties N: N commas

"$cli" sheet "$home/hand.pen" "$out/wide.csv" 2>/dev/null
check "wide exits 0" test $? -eq 0
header="project,user,logger_sn,plot,plot_name,pen,date,lat,lon,moisture,cone_cm2,cone_deg,unit"
for d in $(seq 0 80); do header+=",d$d"; done
header+=",flags,excluded,threshold,threshold_preset,moisture_ref,moisture_exponent"
judged=',2.000,"Root growth limited, 2.0 MPa",,'
same "wide table" "$header
HAND,TEST,12002507,1,\"WEST,A\",1,2024-05-14,52.0205667,5.2057500,20,1.0,60,MPa,1.000,1.000,1.250$(empties 78),short,$judged
HAND,TEST,12002507,1,\"WEST,A\",2,2024-05-14,,,,1.0,60,MPa$(empties 80),2.000,\"no_moisture,no_position\",$judged
HAND,TEST,12002507,2,\"'@EAST\",1,2024-05-15,52.0205667,-5.2057500,,1.0,60,MPa$(empties 81),\"empty,no_moisture\",$judged
HAND,TEST,12002507,2,\"'@EAST\",2,2024-05-15,52.0205667,5.2057500,30,1.0,60,MPa,1.500$(empties 80),short,$judged" \
  "$(crlf < "$out/wide.csv")"
check "CSV lines end CR LF" test "$(grep -c $'\r$' "$out/wide.csv")" -eq 5
check "a CSV reader sees 100 fields in every row" python3 -c '
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
assert len(rows) == 5 and all(len(r) == 100 for r in rows), [len(r) for r in rows]
assert rows[1][4] == "WEST,A" and rows[3][4] == "\x27@EAST", rows[3][4]
' "$out/wide.csv"

"$cli" sheet "$home/hand.pen" "$out/long.csv" --table long --unit kPa --dialect semicolon 2>/dev/null
same "long table in kPa, semicolon dialect" "project;user;logger_sn;plot;plot_name;pen;date;lat;lon;moisture;cone_cm2;cone_deg;depth_cm;force_n;value;unit;flags;excluded;moisture_ref;moisture_exponent
HAND;TEST;12002507;1;WEST,A;1;2024-05-14;52,0205667;5,2057500;20;1,0;60;0;100;1000,0;kPa;short;;;
HAND;TEST;12002507;1;WEST,A;1;2024-05-14;52,0205667;5,2057500;20;1,0;60;1;100;1000,0;kPa;short;;;
HAND;TEST;12002507;1;WEST,A;1;2024-05-14;52,0205667;5,2057500;20;1,0;60;2;125;1250,0;kPa;short;;;
HAND;TEST;12002507;1;WEST,A;2;2024-05-14;;;;1,0;60;80;200;2000,0;kPa;no_moisture,no_position;;;
HAND;TEST;12002507;2;\"'@EAST\";2;2024-05-15;52,0205667;5,2057500;30;1,0;60;0;150;1500,0;kPa;short;;;" \
  "$(crlf < "$out/long.csv")"

# No cone index: newtons whatever --unit asks, the unit column saying so; two files, one table.
"$cli" sheet "$home/hand.pen" "$home/newton.pen" "$out/both.csv" --table long --unit psi --off 2 2>/dev/null
check "two files exit 0" test $? -eq 0
same "two files, --off 2, psi and N" "HAND,TEST,12002507,1,\"WEST,A\",1,2024-05-14,52.0205667,5.2057500,20,1.0,60,0,100,145.0,psi,short,,,
HAND,TEST,12002507,1,\"WEST,A\",1,2024-05-14,52.0205667,5.2057500,20,1.0,60,1,100,145.0,psi,short,,,
HAND,TEST,12002507,1,\"WEST,A\",1,2024-05-14,52.0205667,5.2057500,20,1.0,60,2,125,181.3,psi,short,,,
NEWTON,TEST,12002507,1,\"WEST,A\",1,2024-05-14,52.0205667,5.2057500,20,0.5,60,0,100,100,N,short,,,
NEWTON,TEST,12002507,1,\"WEST,A\",1,2024-05-14,52.0205667,5.2057500,20,0.5,60,1,100,100,N,short,,,
NEWTON,TEST,12002507,1,\"WEST,A\",1,2024-05-14,52.0205667,5.2057500,20,0.5,60,2,125,125,N,short,,," \
  "$(crlf < "$out/both.csv" | sed 1d)"

# The workbook: four sheets; the wide sheet's row 2 read from its XML.
"$cli" sheet "$home/hand.pen" "$home/newton.pen" "$out/book.xlsx" 2>"$home/msg"
check "xlsx exits 0" test $? -eq 0
check "xlsx: the message counts the rows" grep -q "8 penetrations.*10 readings" "$home/msg"
check "xlsx: sheets, numbers, dates, texts" python3 -c '
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
book = z.read("xl/workbook.xml").decode()
assert re.findall(r"<sheet name=\"(\w+)\"", book) == ["wide", "long", "about", "layers"], book
wide = z.read("xl/worksheets/sheet1.xml").decode()
cells = dict(re.findall(r"<c r=\"([A-Z]+2)\"[^>]*>(.*?)</c>", wide))
assert cells["E2"] == "<is><t>WEST,A</t></is>", cells["E2"]
assert cells["G2"] == "<v>45426</v>", cells["G2"]
assert cells["N2"] == "<v>1</v>" and cells["P2"] == "<v>1.25</v>", cells
assert "Q2" not in cells, "d3 has no reading"
' "$out/book.xlsx"

# Refusals: exit 2 (bad options) or 1 (unreadable input, existing output), nothing written.
refused() {  # refused NAME STATUS WORD ARGS...
  local name=$1 status=$2 word=$3; shift 3
  local msg
  msg=$("$cli" sheet "$@" 2>&1 >/dev/null)
  check "$name exits $status" test $? -eq "$status"
  check "$name: message holds '$word'" grep -qi -- "$word" <<<"$msg"
}
refused "unknown table" 2 "wide or long" "$home/hand.pen" "$out/x.csv" --table tall
refused "unknown dialect" 2 "comma or semicolon" "$home/hand.pen" "$out/x.csv" --dialect tab
refused "unknown unit" 2 "bar" "$home/hand.pen" "$out/x.csv" --unit bar
refused "unknown extension" 2 ".csv or .xlsx" "$home/hand.pen" "$out/x.txt"
refused "--off beyond the plots" 2 "no penetration 3" "$home/hand.pen" "$out/x.csv" --off 3
refused "no output" 2 "usage" "$home/hand.pen"
refused "output is an input" 2 "input" "$home/hand.pen" "$out/wide.csv" "$out/wide.csv"
printf 'not a pen file\r\n' > "$home/bad.pen"
refused "unreadable input" 1 "not a valid penetration data file" "$home/hand.pen" "$home/bad.pen" "$out/x.csv"
refused "missing input" 1 "cannot be opened" "$home/missing.pen" "$out/x.xlsx"
check "nothing written by a refusal" test ! -e "$out/x.csv" -a ! -e "$out/x.xlsx" -a ! -e "$out/x.txt"
cp "$out/wide.csv" "$home/before.csv"
refused "existing output" 1 "--overwrite" "$home/hand.pen" "$out/wide.csv" --table long
check "existing output kept" cmp -s "$out/wide.csv" "$home/before.csv"
"$cli" sheet "$home/hand.pen" "$out/wide.csv" --table long --overwrite 2>/dev/null
check "--overwrite wrote the long table" grep -q "depth_cm" "$out/wide.csv"
check "no temporary file left" test "$(ls "$out" | wc -l)" -eq 4
refused "a folder that does not exist" 1 "folder" "$home/hand.pen" "$home/none/x.csv"

# The analysis options: the exclusions file and --exclude leave penetrations out with their
# reason, the correction changes the values and says so; --no-exclusions lets them count.
printf '2\t2\tstone\n' > "$home/hand.pen.exclusions"
"$cli" sheet "$home/hand.pen" "$out/left.csv" --exclude empty --moisture-ref 25 --moisture-exponent -1.5 \
  --threshold-preset 300-psi 2>"$home/msg"
check "analysis options exit 0" test $? -eq 0
check "the message says what the values were corrected to" grep -q "Corrected to 25 % moisture, b = -1.5." "$home/msg"
check "left out, corrected, said so" python3 -c '
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8")))
got = [(r["pen"], r["flags"], r["excluded"], r["d0"], r["threshold_preset"], r["moisture_ref"], r["moisture_exponent"])
       for r in rows]
preset = "300 psi (2.07 MPa)"
# 1.0 MPa at 20 % moisture corrected to 25 %: 1.0 x (25/20)^-1.5 = 0.716 MPa.
assert got == [("1", "short", "", "0.716", preset, "25.0", "-1.500"),
               ("2", "no_moisture,no_position", "no_moisture", "", preset, "25.0", "-1.500"),
               ("1", "empty,no_moisture", "empty,no_moisture", "", preset, "25.0", "-1.500"),
               ("2", "short", "stone", "", preset, "25.0", "-1.500")], got
' "$out/left.csv"
"$cli" sheet "$home/hand.pen" "$out/counted.csv" --no-exclusions 2>/dev/null
check "--no-exclusions: the person's penetration counts" python3 -c '
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8")))
assert [r["excluded"] for r in rows] == ["", "", "", ""] and rows[3]["d0"] == "1.500", rows
' "$out/counted.csv"
rm "$home/hand.pen.exclusions"
refused "an unknown flag" 2 "stone" "$home/hand.pen" "$out/x.csv" --exclude stone
refused "a fit on too few pairs" 1 "at least 10" "$home/hand.pen" "$out/x.csv" --moisture-ref 25 --moisture-exponent fit

# A fitted exponent: the sheet says b, n and R² as the analysis does, in its message and in
# the workbook's "about" sheet.
"$cli" sheet "$examples/broadbalk-2023.pen" "$out/fit.xlsx" --moisture-ref 25 --moisture-exponent fit 2>"$home/msg"
check "a fit exits 0" test $? -eq 0
"$cli" analyse "$examples/broadbalk-2023.pen" --table plots --moisture-ref 25 --moisture-exponent fit \
  > "$home/plots.csv" 2>"$home/analyse-msg"
check "the fit: the same message from sheet and analyse" grep -qxF "$(cat "$home/analyse-msg")" "$home/msg"
check "the fit: n and R² in the about sheet as in the plots table" python3 -c '
import csv, re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
strings = re.findall(r"<c r=\"([A-Z]+)(\d+)\"[^>]*>(?:<is><t>|<v>)?([^<]*)", z.read("xl/worksheets/sheet3.xml").decode())
cells = {c + r: v for c, r, v in strings}
head = {cells[k]: k[:-1] for k in cells if k.endswith("4")}
row = {name: cells.get(col + "5") for name, col in head.items()}
plot = next(csv.DictReader(open(sys.argv[2], newline="")))
assert row["moisture_fit_n"] == plot["moisture_fit_n"] != "", (row, plot)
assert abs(float(row["moisture_fit_r2"]) - float(plot["moisture_fit_r2"])) < 5e-4, (row, plot)
assert abs(float(row["moisture_exponent"]) - float(plot["moisture_exponent"])) < 5e-4, (row, plot)
m = re.search(r"n = (\d+), within-layer R\u00b2 = ([0-9.]+)", open(sys.argv[3], encoding="utf-8").read())
assert m and m.group(1) == plot["moisture_fit_n"] and m.group(2) == plot["moisture_fit_r2"], m
' "$out/fit.xlsx" "$home/plots.csv" "$home/msg"

# The delivered examples, all in one workbook.
"$cli" sheet "$examples"/*.pen "$out/examples.xlsx" 2>/dev/null
check "examples into one workbook" test $? -eq 0 -a -s "$out/examples.xlsx"

# Several files: a file given twice, and one that cannot be read, are named.
ln -sf "$home/hand.pen" "$home/again.pen"
"$cli" sheet "$home/hand.pen" "$home/again.pen" "$out/twice.csv" 2>"$home/err.txt"
check "a file given twice is refused" test $? -eq 1 -a ! -e "$out/twice.csv"
check "and said to be given twice" grep -q "again.pen is given twice" "$home/err.txt"
printf 'not a pen file\r\n' > "$home/broken.pen"
"$cli" sheet "$home/hand.pen" "$home/broken.pen" "$out/broken.csv" 2>"$home/err.txt"
check "the file that cannot be read is named" grep -q "broken.pen: " "$home/err.txt"

echo "sheet: $passed passed, $failed failed"
test "$failed" -eq 0
