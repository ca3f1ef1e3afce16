#!/usr/bin/env bash
# talmaro-cli on the delivered examples: exit codes, conversion, info and list output.
# Usage: cli_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"

check "version" test "$("$cli" --version)" = "Korvan Talmaro Vs. 6.08"
"$cli" no-such-verb 2>/dev/null; check "unknown verb exits 2" test $? -eq 2
"$cli" convert 2>/dev/null; check "missing arguments exit 2" test $? -eq 2

# A version-6 file converts to itself, except that the number of plots becomes the number
# of plots started (6 planned, 4 started here); a second conversion changes nothing.
"$cli" convert "$examples/flevoland-2024.pen" "$home/flevo.pen"
check "v6 convert exit 0" test $? -eq 0
check "v6 round trip differs only in the number of plots" \
  test "$(diff <(sed 's/^NUMBER OF PLOTS:\t6/NUMBER OF PLOTS:\t4/' "$examples/flevoland-2024.pen") "$home/flevo.pen" | wc -l)" -eq 0
"$cli" convert "$home/flevo.pen" "$home/flevo2.pen"
check "v6 round trip is byte-exact once converted" cmp -s "$home/flevo.pen" "$home/flevo2.pen"

# A version-5 file becomes version 6 with serial number 0, and converts stably from there.
"$cli" convert "$examples/foulum-v5.pen" "$home/foulum6.pen"
check "v5 header" test "$(head -c 26 "$home/foulum6.pen")" = "PENETRATION DATA-FILE Vs 6"
check "v5 serial 0" grep -q $'^SONDEX SERIALNR:\t0\r$' "$home/foulum6.pen"
"$cli" convert "$home/foulum6.pen" "$home/foulum6b.pen"
check "v6 from v5 is stable" cmp -s "$home/foulum6.pen" "$home/foulum6b.pen"

# A file that does not load: its message, exit 1, and no output file.
printf 'PENETRATION DATA-FILE Vs 4\r\n' > "$home/bad.pen"
msg=$("$cli" convert "$home/bad.pen" "$home/out.pen" 2>&1 >/dev/null)
check "bad file exits 1" test $? -eq 1
check "bad file writes nothing" test ! -e "$home/out.pen"
check "bad file shows its message" test -n "$msg"

info=$("$cli" info "$examples/broadbalk-2023.pen" --plot 2)
check "info exit 0" test $? -eq 0
check "info has 11 lines" test "$(printf '%s\n' "$info" | wc -l)" -eq 11
check "info names the plot" grep -q "SECT-6" <<<"$info"

list=$("$cli" list "$examples/broadbalk-2023.pen" --plot 1 --off 1,4)
check "list has a heading and 81 rows" test "$(printf '%s\n' "$list" | wc -l)" -eq 82
check "list is UTF-8 free of Latin-1 bytes" iconv -f UTF-8 -t UTF-8 <<<"$list" >/dev/null
# Penetrations are counted from 1: columns Pen 1 and Pen 4 stay empty, the 8 others show.
check "list --off 1,4 leaves the Pen 1 column empty" test -z "$(sed -n 2p <<<"$list" | cut -c8-13 | tr -d ' ')"
check "list --off 1,4 shows 8 penetrations" test "$(sed -n 2p <<<"$list" | wc -w)" -eq 9
"$cli" list "$examples/broadbalk-2023.pen" --off 0 >/dev/null 2>&1
check "list --off 0 is no penetration and exits 2" test $? -eq 2
avg=$("$cli" list "$examples/broadbalk-2023.pen" --average)
check "average list has a heading and 81 rows" test "$(printf '%s\n' "$avg" | wc -l)" -eq 82
"$cli" list "$examples/broadbalk-2023.pen" --plot 99 >/dev/null 2>&1
check "a plot that does not exist exits 1" test $? -eq 1
"$cli" info "$examples/broadbalk-2023.pen" --lang xx >/dev/null 2>&1
check "unknown language exits non-zero" test $? -ne 0

# plan-show: a line per project, then a line per plot in the order of the plot-name table.
plan=$("$cli" plan-show "$examples/field-day.pla")
check "plan-show exit 0" test $? -eq 0
check "plan-show: 4 projects and 51 plots" test "$(printf '%s\n' "$plan" | wc -l)" -eq 55
check "plan-show: the project line" test "$(head -n 1 <<<"$plan")" = $'1\tFLEVO-25\tFIELDLAB\t12\t5\t1\t10\t60\t2'
check "plan-show: the 2.0 cm2 cone" grep -q $'^2\tDROEV-25\tSTUDENT1\t6\t10\t2\t20\t60\t2$' <<<"$plan"
check "plan-show: a plot line keeps the 8 stored characters" grep -qx $'2\t5\tHEADLND ' <<<"$plan"
head -c 34636 "$examples/field-day.pla" > "$home/short.pla"
msg=$("$cli" plan-show "$home/short.pla" 2>&1 >/dev/null)
check "a short plan file exits 1" test $? -eq 1
check "a short plan file shows UI text 113" test "$msg" = "The file is not a valid plan file."
"$cli" plan-show "$home/missing.pla" >/dev/null 2>&1
check "a missing plan file exits 1" test $? -eq 1

# Reports: the text export, the numerical report as text and PDF, the graph as PDF and PNG.
# PDF and PNG need no display: the tool draws offscreen whatever the environment says.
"$cli" export "$examples/broadbalk-2023.pen" "$home/broad.txt" --plot 3
check "export exit 0" test $? -eq 0
check "export title line" test "$(head -n 1 "$home/broad.txt")" = $'Korvan Talmaro Vs. 6.08\r'
check "export has 14 header lines and 30 data lines" test "$(wc -l < "$home/broad.txt")" -eq 44
check "export header dates the plot on screen" grep -q $'\t03-10-23\r$' "$home/broad.txt"
check "export lines end CR LF" test "$(grep -c $'\r$' "$home/broad.txt")" -eq 44
"$cli" report "$examples/broadbalk-2023.pen" "$home/broad-report.txt" --off 3
check "report text exit 0" test $? -eq 0
# Two pages of the table and the page of the soil analysis.
check "report text has three pages" test "$(tr -cd '\f' < "$home/broad-report.txt" | wc -c)" -eq 3
check "report ends with the soil analysis" grep -q "Soil analysis" "$home/broad-report.txt"
check "report text has 81 rows and a column head per page" \
  test "$(grep -c '^│' "$home/broad-report.txt")" -eq 83
check "report rows are 69 characters for 10 penetrations" \
  test "$(grep '^│  40' "$home/broad-report.txt" | tr -d '\n' | LC_ALL=C.UTF-8 wc -m)" -eq 69
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
  "$cli" report "$examples/wageningen-2cm2.pen" "$home/wag-report.pdf" --plot 2 --average
check "report pdf exit 0 without a display" test $? -eq 0
check "report pdf is a PDF" test "$(head -c 5 "$home/wag-report.pdf")" = "%PDF-"
env -u DISPLAY -u WAYLAND_DISPLAY "$cli" graph "$examples/wageningen-2cm2.pen" "$home/wag-graph.pdf" --off 1,2
check "graph pdf exit 0" test $? -eq 0
check "graph pdf is a PDF" test "$(head -c 5 "$home/wag-graph.pdf")" = "%PDF-"
env -u DISPLAY -u WAYLAND_DISPLAY "$cli" graph "$examples/wageningen-2cm2.pen" "$home/wag-graph.png" --average
check "graph png exit 0" test $? -eq 0
check "graph png has the PNG signature" \
  test "$(head -c 8 "$home/wag-graph.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"
"$cli" graph "$examples/wageningen-2cm2.pen" "$home/wag-graph.svg" 2>/dev/null
check "graph to an unknown format exits 2" test $? -eq 2
"$cli" report "$examples/wageningen-2cm2.pen" "$home/no/such/folder/r.pdf" 2>/dev/null
check "report into a missing folder exits 1" test $? -eq 1
"$cli" graph "$examples/broadbalk-2023.pen" "$home/graph-de.png" --lang de
check "graph in German exit 0" test $? -eq 0
check "graph in German is drawn" test -s "$home/graph-de.png"
"$cli" graph "$examples/broadbalk-2023.pen" "$home/graph.png" --plot 99 2>/dev/null
check "graph of a plot that does not exist exits 1" test $? -eq 1

# The stored language counts as --lang does: German in the defaults file (word 52) is spoken,
# --lang en overrides it.
dft="$home/Korvan Talmaro 6 Data/PenSettings/SONDEX.DFT"
# The runs above only read; a logger run prepares the data folder as the desktop program does.
"$cli" identify --device "$home/no-device" >/dev/null 2>&1
check "defaults file written by a run" test -f "$dft"
english=$("$cli" info "$examples/broadbalk-2023.pen" --lang en 2>/dev/null)
printf '\001\000' | dd of="$dft" bs=1 seek=104 conv=notrunc status=none
german=$("$cli" info "$examples/broadbalk-2023.pen" 2>/dev/null)
check "stored German: exit 0" test $? -eq 0
check "stored German is spoken" test "$german" != "$english"
same "--lang en overrides the stored language" "$english" \
  "$("$cli" info "$examples/broadbalk-2023.pen" --lang en 2>/dev/null)"
printf '\000\000' | dd of="$dft" bs=1 seek=104 conv=notrunc status=none

echo "cli: $passed passed, $failed failed"
test "$failed" -eq 0
