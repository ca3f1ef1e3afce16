#!/usr/bin/env bash
# talmaro-cli field-report: the numbers on the pages of the delivered examples are the numbers
# analyse, area and quality write for the same options; the page count, both paper sizes, the
# fonts embedded, and the refusals.
# Usage: field_report_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
command -v pdftotext > /dev/null || { echo "pdftotext (poppler-utils) is missing"; exit 1; }

# report_text FILE.pdf: the report's text as laid out, on one line, blanks squeezed.
report_text() { pdftotext -layout "$1" - | tr '\n' ' ' | tr -s ' '; }

# The numbers a report must carry, worked out from the jobs' own tables.
expected_numbers() {  # expected_numbers FILE [OPTIONS...]
  local file=$1; shift
  python3 - "$("$cli" area "$file" "$@")" "$("$cli" analyse "$file" --table plots "$@")" \
            "$("$cli" quality "$file" "$@")" <<'PY'
import csv, io, sys
area = list(csv.DictReader(io.StringIO(sys.argv[1])))
plots = list(csv.DictReader(io.StringIO(sys.argv[2])))
quality = list(csv.DictReader(io.StringIO(sys.argv[3])))
layers = [r for r in area if r["layer"] != "hardpan"]
hardpan = [r for r in area if r["layer"] == "hardpan"][0]
out = [area[0]["field_ha"] + " ha"]
largest = max(layers, key=lambda r: float(r["at_or_above_ha"]))
if float(largest["at_or_above_ha"]) > 0:
    out.append("%s cm: %s ha (%s %%)" % (largest["layer"], largest["at_or_above_ha"], largest["at_or_above_pct"]))
out.append("%s ha (%s %%) of the field" % (hardpan["at_or_above_ha"], hardpan["at_or_above_pct"]))
out.append("median top %s cm, bottom %s cm" % (hardpan["median_hardpan_top"], hardpan["median_hardpan_bottom"]))
words = {"severe": "severely compacted", "moderate": "moderately compacted", "slight": "slightly compacted",
         "none": "not compacted"}
for code, word in words.items():
    n = sum(1 for p in plots if p["class"] == code)
    if n: out.append("%d of %d plots %s" % (n, len(plots), word))
out.append("%s %s" % (plots[0]["threshold"], plots[0]["unit"]))
out.append("Penetrations planned %d" % len(quality))
out.append("measured %d" % sum(1 for q in quality if q["last_cm"]))
print("\n".join(out))
PY
}

for example in flevoland-grid-2024 flevoland-2024; do
  file="$examples/$example.pen"
  "$cli" field-report "$file" "$home/$example.pdf" > /dev/null 2>&1
  check "$example: exit 0" test $? -eq 0
  text=$(report_text "$home/$example.pdf")
  while IFS= read -r number; do
    check "$example: the report says \"$number\"" grep -qF -- "$number" <<< "$text"
  done < <(expected_numbers "$file")
  pages=$(pdfinfo "$home/$example.pdf" | sed -n 's/^Pages: *//p')
  check "$example: page 1 of $pages ... page $pages of $pages" \
    bash -c 'for n in $(seq 1 "$1"); do grep -qF "Page $n of $1" <<< "$2" || exit 1; done' _ "$pages" "$text"
  check "$example: every font embedded" bash -c \
    'pdffonts "$1" | tail -n +3 | awk "{ if (\$(NF-4) != \"yes\") bad = 1 } END { exit bad }"' _ "$home/$example.pdf"
done

# Options of the jobs go through to them: a higher threshold gives the numbers area writes for it.
file="$examples/flevoland-grid-2024.pen"
"$cli" field-report "$file" "$home/preset.pdf" --threshold-preset forest-turf --paper letter > /dev/null 2>&1
text=$(report_text "$home/preset.pdf")
while IFS= read -r number; do
  check "--threshold-preset: the report says \"$number\"" grep -qF -- "$number" <<< "$text"
done < <(expected_numbers "$file" --threshold-preset forest-turf)
check "--paper letter: Letter pages" bash -c 'pdfinfo "$1" | grep -q "612 x 792 pts (letter)"' _ "$home/preset.pdf"
check "A4 without --paper" bash -c 'pdfinfo "$1" | grep -q "(A4)"' _ "$home/flevoland-grid-2024.pdf"
check "--title names the report" bash -c \
  '"$1" field-report "$2" "$3" --title "Achterakker Noord" >/dev/null 2>&1 && pdftotext "$3" - | head -1 | grep -qx "Achterakker Noord"' \
  _ "$cli" "$file" "$home/title.pdf"

# Every language: its own words, and its decimal sign in the hectares area writes (pdftotext
# gives the French no-break space as a blank).
field_ha=$("$cli" area "$file" | sed -n 2p | cut -d, -f2)
for case in "en|Page 1 of|$field_ha ha" "de|Seite 1 von|${field_ha/./,} ha" "nl|Pagina 1 van|${field_ha/./,} ha" \
            "fr|Page 1 sur|${field_ha/./,} ha" "es|Página 1 de|${field_ha/./,} ha"; do
  IFS='|' read -r language page hectares <<< "$case"
  "$cli" field-report "$file" "$home/$language.pdf" --lang "$language" > /dev/null 2>&1
  text=$(report_text "$home/$language.pdf")
  check "--lang $language: \"$page\"" grep -qF -- "$page" <<< "$text"
  check "--lang $language: the field's hectares \"$hectares\"" grep -qF -- "$hectares" <<< "$text"
done

"$cli" field-report "$file" "$home/bad.pdf" --paper a3 2> "$home/err" > /dev/null
check "--paper a3: exit 2" test $? -eq 2
check "--paper a3: said why" grep -q -- "--paper" "$home/err"
"$cli" field-report "$file" "$home/bad.pdf" --table plots 2> /dev/null > /dev/null
check "an option of another job: exit 2" test $? -eq 2
check "nothing written on wrong usage" test ! -e "$home/bad.pdf"
"$cli" field-report "$home/missing.pen" "$home/bad.pdf" 2> /dev/null > /dev/null
check "a file that cannot be read: exit 1" test $? -eq 1
"$cli" field-report "$file" "$home/no/such/folder/out.pdf" 2> "$home/err" > /dev/null
check "a target that cannot be written: exit 1" test $? -eq 1

echo "field-report: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
