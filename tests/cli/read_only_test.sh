#!/usr/bin/env bash
# The jobs that only read (info, list, analyse, gis, map, grid, compare, sheet, plan-show,
# export, report, graph, convert) neither create nor write the data folder: with an empty
# home and empty XDG folders they run on the built-in defaults and the delivered language,
# and with a data folder they read the person's settings and leave every file as it was.
# Usage: read_only_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
export XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
out=$(mktemp -d)
trap 'rm -rf "$home" "$out"' EXIT
pen=$examples/flevoland-2024.pen
grid=$examples/flevoland-grid-2024.pen
data="$home/Korvan Talmaro 6 Data"

runs() {  # every read-only verb once; NAME|ARGS lines
  cat <<END
info|$pen
list|$pen --average
analyse|$pen --table plots
gis|$pen $out/a.gpkg --overwrite
map|$grid $out/m.png
grid|$grid $out/g.tif
compare|--a $pen:1 --b $pen:2 --plot $out/c.png
sheet|$pen $out/s.csv --overwrite
plan-show|$examples/field-day.pla
export|$pen $out/e.txt
report|$pen $out/r.txt
graph|$pen $out/g.png
convert|$pen $out/c.pen
END
}
while IFS='|' read -r verb args; do
  # shellcheck disable=SC2086
  "$cli" $verb $args >/dev/null 2>"$out/err"
  check "$verb on an empty home exits 0" test $? -eq 0
  check "$verb creates no data folder" test ! -e "$data"
done < <(runs)
check "nothing in the home folder" test -z "$(find "$home" -mindepth 1 -not -path "$home/config*" \
  -not -path "$home/cache*" -not -path "$home/data*")"
check "the delivered English texts are spoken" grep -q "Plot" <<<"$("$cli" info "$pen" 2>&1)"

# With a data folder (made by a run that changes it), the person's settings are read and no
# file in it changes.
"$cli" identify --device "$home/no-device" >/dev/null 2>&1
check "a logger run prepares the data folder" test -f "$data/PenSettings/SONDEX.DFT"
printf 'threshold = 3.0\n' >> "$data/PenSettings/analysis.txt"
before=$(cd "$data" && find . -type f -exec md5sum {} + | sort)
while IFS='|' read -r verb args; do
  # shellcheck disable=SC2086
  "$cli" $verb $args >/dev/null 2>&1
done < <(runs)
check "no file of the data folder changed" test "$before" = "$(cd "$data" && find . -type f -exec md5sum {} + | sort)"
same "the stored threshold is read" "3.000" \
  "$("$cli" analyse "$pen" --table plots --plot 1 | tr -d '\r' | sed -n 2p | cut -d, -f6)"

echo "read-only: $passed passed, $failed failed"
test "$failed" -eq 0
