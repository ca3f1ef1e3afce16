#!/usr/bin/env bash
# A season appended file by file into one GeoPackage (or with "postgis" one PostGIS database
# on a local server the script starts, as the tests do): 1000 files of 75 penetrations (5 plots
# of 15, each file its own logger serial number), each appended by talmaro-cli gis --append,
# side by side with ogr2ogr -append of the same rows (penetrations, plots, readings) into a
# GeoPackage (a database) of its own. Prints the wall time of the 1st, 100th and 1000th append
# of both (each the median of the five appends ending there, the 1st alone) and their ratio.
# Usage: bench/gis_append.sh [FILES] [gpkg|postgis]   (needs a build in build/, gdal-bin;
# postgis: PostgreSQL 15 with PostGIS)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
files=${1:-1000}
into=${2:-gpkg}
cli=$root/build/talmaro-cli
if [ "$into" = postgis ]; then
  set +eu
  . "$root/tests/cli/gis_postgis_server.sh"
  set -eu
  psql -d postgres -c "create database theirs" && psql -d theirs -c "create extension postgis"
  ours_target=$db
  theirs_target="PG:host=127.0.0.1 port=$port dbname=theirs user=postgres"
  count() { sql "select count(*) from penetrations"; }
  where="one PostGIS database"
else
  work=$(mktemp -d)
  export HOME=$work
  trap 'rm -rf "$work"' EXIT
  ours_target=$work/ours.gpkg
  theirs_target=$work/theirs.gpkg
  count() { sqlite3 "$ours_target" "select count(*) from penetrations"; }
  where="one GeoPackage"
fi
"$root/build/talmaro-bench-pen-import" --write "$work/base.pen" 5 15
for i in $(seq 1 "$files"); do
  sed "s/SERIALNR:\t[0-9]*/SERIALNR:\t$((100000 + i))/" "$work/base.pen" > "$work/day-$i.pen"
done
# The rows of one file as a GeoPackage, for ogr2ogr: every file holds as many. Without the
# unique index on id, which ogr2ogr would carry over and then refuse the same ids again.
"$cli" gis "$work/day-1.pen" "$work/rows.gpkg" >/dev/null 2>&1
sqlite3 "$work/rows.gpkg" "drop index penetrations_id_idx"

now() { date +%s%N; }
ours=()
theirs=()
for i in $(seq 1 "$files"); do
  start=$(now)
  "$cli" gis "$work/day-$i.pen" "$ours_target" --append >/dev/null 2>&1
  middle=$(now)
  # (into a database through COPY, as the program writes)
  ogr2ogr --config PG_USE_COPY YES -append -unsetFid "$theirs_target" "$work/rows.gpkg" >/dev/null 2>&1
  end=$(now)
  ours+=($(( (middle - start) / 1000 )))
  theirs+=($(( (end - middle) / 1000 )))
done
# The median of the five appends ending at N (the 1st: itself), in ms.
at() {  # at N VALUES...
  local n=$1; shift
  local values=("$@")
  local from=$(( n > 5 ? n - 5 : 0 ))
  printf '%s\n' "${values[@]:$from:$(( n - from ))}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'
}
pens=$(count)
for n in 1 100 "$files"; do
  [ "$n" -le "$files" ] || continue
  a=$(at "$n" "${ours[@]}")
  b=$(at "$n" "${theirs[@]}")
  awk -v w="$where" -v n="$n" -v a="$a" -v b="$b" -v p="$pens" -v f="$files" 'BEGIN {
    printf "gis --append into %s, append %d of %d files of 75 penetrations (%d in the end): talmaro-cli gis %.1f ms, ogr2ogr -append %.1f ms, ratio %.2f\n", w, n, f, p, a, b, a / b }'
done
