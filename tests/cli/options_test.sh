#!/usr/bin/env bash
# talmaro-cli's command lines read against each verb's declared options: an option a verb does
# not declare, a value option given twice, a missing value, a --plot that is not a whole plot
# number and an unknown --lang are wrong usage (exit 2, the option named), and nothing is
# written; the usage is made from the declarations.
# Usage: options_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
pen=$examples/flevoland-2024.pen
pla=$examples/field-day.pla
out=$home/out

refused() {  # refused NAME WORD ARGS...: exit 2, the message holds WORD, no OUT written
  local name=$1 word=$2; shift 2
  local msg status
  msg=$("$cli" "$@" 2>&1 >/dev/null)
  status=$?
  check "$name exits 2" test "$status" -eq 2
  check "$name: the message names $word" grep -qF -- "$word" <<<"$msg"
  check "$name: nothing written" sh -c "! ls '$out'* >/dev/null 2>&1"
}

# Every verb refuses an option it does not declare, before it does anything.
while IFS='|' read -r verb args; do
  # shellcheck disable=SC2086
  refused "$verb with an undeclared option" "--bogus" $verb $args --bogus
done <<END
convert|$pen $out.pen
info|$pen
list|$pen
export|$pen $out.txt
report|$pen $out.txt
graph|$pen $out.png
analyse|$pen
gis|$pen $out.gpkg
compare|--a $pen:1 --b $pen:2
sheet|$pen $out.csv
map|$pen $out.png
grid|$pen $out.tif
plan-show|$pla
identify|--device $home/none
download|--dir $home --device $home/none
erase|--device $home/none
send-plan|$pla --device $home/none
doctor|--device $home/none
emulate|
END

# The misspellings that used to run with the defaults.
refused "analyse --treshold=3" "--treshold" analyse "$pen" --treshold=3
refused "sheet --unit=psi given twice" "--unit" sheet "$pen" "$out.csv" --unit=psi --unit MPa
refused "gis --overwirte" "--overwirte" gis "$pen" "$out.gpkg" --overwirte
refused "a value option given twice" "--table" analyse "$pen" --table plots --table layers
refused "a missing value" "--plot" info "$pen" --plot
refused "a value given to a flag" "--overwrite" sheet "$pen" "$out.csv" --overwrite=yes
for plot in 1e308 1,2 0 1501 -1 2x; do
  refused "--plot $plot" "$plot" info "$pen" --plot "$plot"
done
refused "--lang xx" "xx" info "$pen" --lang xx
# The message follows --lang, also when the command line cannot be read.
msg=$("$cli" analyse "$pen" --treshold 3 --lang de 2>&1 >/dev/null)
check "the refusal in German" grep -q "Unbekannte Option --treshold" <<<"$msg"

# What is declared still works, in both spellings; compare's --plot is a file, not a number.
"$cli" analyse "$pen" --threshold=3 --unit MPa --plot 2 >/dev/null 2>&1
check "--name=value and --name value" test $? -eq 0
"$cli" compare --a "$pen:1" --b "$pen:2" --plot "$out.png" >/dev/null 2>&1
check "compare --plot OUT.png" test -s "$out.png"
rm -f "$out.png"

# The usage is made from the declarations.
help=$("$cli" sheet --help)
check "sheet --help exits 0" test $? -eq 0
check "sheet --help lists --dialect with its default" grep -q -- "--dialect comma|semicolon.*(default: comma)" <<<"$help"
check "talmaro-cli --help lists gis's --append" sh -c "'$cli' --help | grep -q -- '--append'"

echo "options: $passed passed, $failed failed"
test "$failed" -eq 0
