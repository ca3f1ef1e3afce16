#!/usr/bin/env bash
# Two talmaro-cli gis --append runs started together, round after round, into one GeoPackage
# or one PostGIS database: every row of every run is there exactly once, ids never collide,
# every reading joins its own penetration; when both runs bring the same file, one is refused
# with exit 1 and nothing of it is written.
# Usage: gis_concurrent_test.sh CLI EXAMPLES_DIR gpkg|postgis   (exit 77: no PostgreSQL/PostGIS)
set -u
cli=$1
examples=$2
backend=$3
if [ "$backend" = postgis ]; then
  . "$(dirname "$0")/gis_postgis_server.sh"
  target=$db
  query() { sql "$1"; }
else
  . "$(dirname "$0")/gis_checks.sh"
  work=$home
  target=$work/season.gpkg
  query() { sqlite3 "$target" "$1"; }
fi
broad=$examples/broadbalk-2023.pen
rounds=20
# Measurements of their own: the example file under other serial numbers.
for i in $(seq 0 $((3 * rounds))); do
  sed "s/SERIALNR:\t[0-9]*/SERIALNR:\t$((7000 + i))/" "$broad" > "$work/day-$i.pen"
done
per_file=$(pens "$broad")
readings_per_file=$(readings "$broad")

written=0
for r in $(seq 1 $rounds); do
  a=$work/day-$((2 * r)).pen
  b=$work/day-$((2 * r + 1)).pen
  # Every fifth round both bring the same file.
  [ $((r % 5)) -eq 0 ] && b=$a
  "$cli" gis "$a" "$target" --append >"$work/a.out" 2>&1 &
  pa=$!
  "$cli" gis "$b" "$target" --append >"$work/b.out" 2>&1 &
  pb=$!
  wait $pa; ea=$?
  wait $pb; eb=$?
  if [ "$a" = "$b" ]; then
    check "round $r, one file twice: one run written, one refused with exit 1" \
      test "$(printf '%s\n' $ea $eb | sort | tr '\n' ' ')" = "0 1 "
    check "round $r: the refusal names the file" grep -q "day-$((2 * r)).pen" "$work/a.out" "$work/b.out"
    written=$((written + 1))
  else
    check "round $r: both runs exit 0 (a: $(cat "$work/a.out"), b: $(cat "$work/b.out"))" test $ea -eq 0 -a $eb -eq 0
    written=$((written + 2))
  fi
done

same "every penetration once" "$((written * per_file))|$((written * per_file))" \
  "$(query "select count(*), count(distinct id) from penetrations")"
same "every source once" "$written|$per_file|$per_file" \
  "$(query "select count(*), min(n), max(n) from (select source, count(*) as n from penetrations group by source) as s")"
same "every reading joins its own penetration" "$((written * readings_per_file))" \
  "$(query "select count(*) from readings r join penetrations p on p.id = r.pen_id")"
same "no reading without its penetration" "0" \
  "$(query "select count(*) from readings r left join penetrations p on p.id = r.pen_id where p.id is null")"
same "no lock or work folder left" "" "$(find "$work" -maxdepth 1 -name '.*' -newer "$broad" ! -name . | grep -v '/\.$' || true)"
finish
