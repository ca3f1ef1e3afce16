#!/usr/bin/env bash
# talmaro-cli gis into a real PostgreSQL/PostGIS server that this test starts: a fresh cluster
# in a temporary folder, owned by and run as an unprivileged user, on a free local port; it
# is stopped again however the test ends. Writes, reads back, appends, is refused on a
# duplicate with nothing written, is refused on existing tables, replaces with --overwrite.
# Usage: gis_postgis_test.sh CLI EXAMPLES_DIR   (exit 77: no PostgreSQL/PostGIS installed)
set -u
cli=$1
examples=$2
. "$(dirname "$0")/gis_postgis_server.sh"

flevo=$examples/flevoland-2024.pen
broad=$examples/broadbalk-2023.pen
# A file name that is SQL: it must arrive as data.
hostile="$work/x'); drop table readings; --.pen"
cp "$broad" "$hostile"

"$cli" gis "$flevo" "$db" 2>"$work/msg"
check "write exits 0" test $? -eq 0
same "penetrations" "$(pens "$flevo")" "$(sql "select count(*) from penetrations")"
same "plots" "4" "$(sql "select count(*) from plots")"
same "readings against the file" "$(readings "$flevo")" "$(sql "select count(*) from readings")"
same "points in WGS 84, longitude as x" "4326|5.5574833|52.531" \
  "$(sql "select st_srid(geom), round(st_x(geom)::numeric, 7), round(st_y(geom)::numeric, 3) from penetrations where id = 1")"
same "dates are dates" "2024-03-14" "$(sql "select date from penetrations where id = 1")"

key_and_index() {
  sql "select a.attname from pg_constraint c join pg_attribute a on a.attrelid = c.conrelid and a.attnum = any(c.conkey)
       where c.conrelid = 'penetrations'::regclass and c.contype = 'p'"
  sql "select count(*) from pg_indexes where tablename = 'readings' and indexdef like '%(pen_id)%'"
}
same "penetrations.id is the primary key, readings.pen_id has an index" "id
1" "$(key_and_index)"
# A database written before: GDAL's own key, no index. The next append adds them.
sql "alter table penetrations drop constraint penetrations_pkey; alter table penetrations add column ogc_fid serial primary key;
     drop index readings_pen_id_idx"

"$cli" gis "$hostile" "$db" --append 2>/dev/null
check "append exits 0" test $? -eq 0
same "appended, ids continue" "$(( $(pens "$flevo") + $(pens "$broad") ))|$(( $(pens "$flevo") + $(pens "$broad") ))" \
  "$(sql "select count(*), max(id) from penetrations")"
same "the hostile name arrived as data" "$(pens "$broad")" \
  "$(sql "select count(*) from penetrations where source = 'x''); drop table readings; --.pen'")"
same "the older database got its key and index" "id
1" "$(key_and_index)"
same "readings of both" "$(( $(readings "$flevo") + $(readings "$broad") ))" "$(sql "select count(*) from readings")"

before=$(sql "select count(*) from penetrations")/$(sql "select count(*) from readings")
msg=$("$cli" gis "$broad" "$flevo" "$db" --append 2>&1)
check "a duplicate exits 1" test $? -eq 1
# broadbalk is there already under the hostile name: judged by what it measured, not its name.
check "the duplicate is named" grep -q "broadbalk-2023.pen" <<<"$msg"
check "the earlier source it duplicates is named" grep -qF "x'); drop table readings; --.pen" <<<"$msg"
same "nothing written on a duplicate" "$before" \
  "$(sql "select count(*) from penetrations")/$(sql "select count(*) from readings")"

msg=$("$cli" gis "$broad" "$db" 2>&1)
check "existing tables exit 1" test $? -eq 1
check "the message says --overwrite" grep -q -- "--overwrite" <<<"$msg"
"$cli" gis "$broad" "$db" --overwrite 2>/dev/null
check "--overwrite exits 0" test $? -eq 0
same "replaced" "$(pens "$broad")|1" "$(sql "select count(*), min(id) from penetrations")"

msg=$("$cli" gis "$broad" "PG:host=127.0.0.1 port=$port dbname=nosuchdb user=postgres password=secret" 2>&1)
check "an unreachable database exits 1" test $? -eq 1
check "GDAL's reason is given" grep -q "nosuchdb" <<<"$msg"
check "the password is not shown" bash -c "! grep -q secret <<<'$msg'"
# The password in the forms libpq reads, on failure and on success (the server trusts anyone).
for form in "password='Top Secret3' dbname=DB" "password = TopSecret7 dbname=DB" \
            "postgresql://postgres:TopSecret4@127.0.0.1:$port/DB"; do
  for db_name in nosuchdb soil; do
    target="PG:${form//DB/$db_name}"
    [[ $form == postgresql* ]] || target="$target host=127.0.0.1 port=$port user=postgres"
    msg=$("$cli" gis "$broad" "$target" --overwrite 2>&1)
    check "[$form, $db_name] a message is given" test -n "$msg"
    check "[$form, $db_name] no part of the password is shown" bash -c "! grep -Eq 'Top|Secret' <<<\"\$1\"" _ "$msg"
  done
done

finish
