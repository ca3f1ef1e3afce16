#!/usr/bin/env bash
# talmaro-cli gis when things go wrong outside: a disk that fills during the write (a small
# tmpfs, as root), and exports killed with SIGTERM or SIGINT or left by a process that is gone.
# Nothing is reported as written that is not, an old file stays, no work folder stays behind.
# Usage: gis_faults_test.sh CLI EXAMPLES_DIR BIG_PEN_WRITER
set -u
cli=$1
examples=$2
big_writer=$3
. "$(dirname "$0")/gis_checks.sh"
flevo=$examples/flevoland-2024.pen
grid=$examples/flevoland-grid-2024.pen
work_folders() { find "$1" -maxdepth 1 -name '.tlm-*'; }

# A full disk: the old file stays, exit 1, the message names the file and the reason.
disk=$home/disk
mkdir "$disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=512k tmpfs "$disk" 2>/dev/null; then
  trap 'umount "$disk"; rm -rf "$home"' EXIT
  for ext in geojson kml csv shp gpkg; do
    out=$disk/field.$ext
    "$cli" gis "$flevo" "$out" --what plots >/dev/null 2>&1
    check "[$ext] a small export fits" test $? -eq 0
    before=$(cat "$disk"/field.* | md5sum)
    # Leave a few KiB free: the grid's penetrations do not fit.
    dd if=/dev/zero of="$disk/filler" bs=1k count=2000 2>/dev/null
    rm -f "$disk/filler"
    free=$(( $(stat -f -c '%a*%S' "$disk") ))
    dd if=/dev/zero of="$disk/filler" bs=1k count=$(( free / 1024 - 8 )) 2>/dev/null
    msg=$("$cli" gis "$grid" "$out" --overwrite 2>&1)
    check "[$ext] a full disk exits 1" test $? -eq 1
    check "[$ext] the message names the file ($msg)" grep -q "field.$ext" <<<"$msg"
    check "[$ext] the message gives the reason ($msg)" grep -Eq "No space left on device|disk is full" <<<"$msg"
    same "[$ext] the old file stays" "$before" "$(cat "$disk"/field.* | md5sum)"
    # A fresh export on the full disk leaves no file.
    msg=$("$cli" gis "$grid" "$disk/fresh.$ext" 2>&1)
    check "[$ext] a fresh export on a full disk exits 1" test $? -eq 1
    same "[$ext] and leaves nothing" "" "$(ls "$disk" | grep fresh)$(work_folders "$disk")"
    rm -f "$disk"/*
  done
else
  echo "not root or no tmpfs: the full disk is not tried"
fi

# A target that is not a regular file is refused by the GIS writers and left as it is.
mkfifo "$home/pipe.geojson"
for verb in gis zones; do
  "$cli" $verb "$grid" "$home/pipe.geojson" --overwrite >/dev/null 2>&1
  check "[$verb] a pipe as target exits 1" test $? -eq 1
  check "[$verb] and stays a pipe" test -p "$home/pipe.geojson"
done

# A big export killed at some moment by SIGTERM or SIGINT leaves no work folder.
"$big_writer" --write "$home/big.pen"
out=$home/killed
mkdir "$out"
for delay in 0.05 0.1 0.15 0.2 0.3 0.4; do
  for signal in TERM INT; do
    for ext in gpkg geojson; do
      "$cli" gis "$home/big.pen" "$out/big.$ext" --overwrite >/dev/null 2>&1 &
      pid=$!
      sleep "$delay"
      kill -"$signal" $pid 2>/dev/null
      wait $pid
      same "SIG$signal after ${delay}s ($ext): no work folder left" "" "$(work_folders "$out")"
    done
  done
done

# Work folders of processes that are gone are removed by the next export; a live one stays.
sleep 0 & gone=$!
wait $gone
abandoned=$out/$(printf '.tlm-%08x-abcdef.tmp' "$gone")
live=$out/$(printf '.tlm-%08x-abcdef.tmp' $$)
mkdir "$abandoned" "$live"
echo part > "$abandoned/big.gpkg"
"$cli" gis "$flevo" "$out/next.gpkg" >/dev/null 2>&1
check "the next export exits 0" test $? -eq 0
same "the abandoned work folder is removed, the live one stays" "$live" "$(work_folders "$out")"
finish
