# Starts a PostgreSQL/PostGIS server for a shell test of the GIS export (sourced; it sources
# gis_checks.sh): a fresh cluster in a temporary folder, owned by and run as an unprivileged
# user, on a free local port, stopped again however the test ends. Gives $work, $db (the
# connection string of the database "soil"), psql and sql QUERY. Exits 77 when PostgreSQL 15
# with PostGIS is not installed.
pgbin=${PG_BIN:-/usr/lib/postgresql/15/bin}
if [ ! -x "$pgbin/initdb" ] || ! ls /usr/share/postgresql/15/extension/postgis.control >/dev/null 2>&1; then
  echo "PostgreSQL 15 with PostGIS is not installed (scripts/install-deps): skipped"
  exit 77
fi
. "$(dirname "${BASH_SOURCE[0]}")/gis_checks.sh"
work=$(mktemp -d)
chmod 755 "$work"
export HOME=$work/home
mkdir "$HOME"
pgdata=$work/pg
# The server refuses to run as root: as root, it runs as nobody.
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  mkdir "$pgdata" && chown nobody "$pgdata"
  as_server=(runuser -u nobody --)
fi
stop() {
  [ -f "$pgdata/data/postmaster.pid" ] && "${as_server[@]}" "$pgbin/pg_ctl" -D "$pgdata/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$work" "$home"
}
trap stop EXIT
trap "exit 1" INT TERM HUP

"${as_server[@]}" "$pgbin/initdb" -D "$pgdata/data" -U postgres --auth=trust -E UTF8 >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log"; exit 1; }
# A free local port: one that nothing answers on, below the system's range of ephemeral
# ports (whose ports in use by outgoing connections answer nothing but cannot be bound). A
# port taken between the look and the start (by another test starting its own server) is
# tried again with another.
port=
for attempt in 1 2 3 4 5; do
  port=
  for candidate in $(shuf -i 10000-32000 -n 50); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port=$candidate; break; fi
  done
  [ -n "$port" ] || { echo "no free port"; exit 1; }
  rm -f "$pgdata/server.log"
  "${as_server[@]}" "$pgbin/pg_ctl" -D "$pgdata/data" -l "$pgdata/server.log" -w \
    -o "-p $port -k $pgdata -c listen_addresses=127.0.0.1" start >/dev/null && break
  grep -q "Address already in use" "$pgdata/server.log" || { cat "$pgdata/server.log"; exit 1; }
  [ "$attempt" -lt 5 ] || { cat "$pgdata/server.log"; exit 1; }
done
psql() { command psql -X -q -t -A -h 127.0.0.1 -p "$port" -U postgres "$@"; }
psql -d postgres -c "create database soil" && psql -d soil -c "create extension postgis" ||
  { echo "could not prepare the database"; exit 1; }
db="PG:host=127.0.0.1 port=$port dbname=soil user=postgres"
sql() { psql -d soil -c "$1"; }

