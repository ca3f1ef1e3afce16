#!/usr/bin/env bash
# Every writer of talmaro-cli against targets that are not what they seem: a symbolic link
# is replaced (what it points to is kept), a device or a read-only file is refused with a
# message, and a full disk fails with exit 1, the reason and the old file kept. The full disk
# is a small tmpfs mounted here, which needs root; without it those checks are skipped.
# Usage: targets_test.sh CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
source "$(dirname "$0")/checks.sh"
pen=$examples/flevoland-2024.pen
out=$home/out
mkdir -p "$out"

# One run of each writer into TARGET (its extension says which format).
write() {  # write WRITER TARGET
  case $1 in
    convert) "$cli" convert "$pen" "$2" ;;
    export) "$cli" export "$pen" "$2" ;;
    report) "$cli" report "$pen" "$2" ;;
    graph) "$cli" graph "$pen" "$2" ;;
    map) "$cli" map "$pen" "$2" ;;
    grid) "$cli" grid "$pen" "$2" --cell 5 ;;
    sheet) "$cli" sheet "$pen" "$2" --overwrite ;;
    compare) "$cli" compare --a "$pen:1" --b "$pen:2" --plot "$2" >/dev/null ;;
  esac
}
writers=("convert x.pen" "export x.txt" "report x.pdf" "graph x.png" "graph x.pdf" "map x.png" "map x.pdf"
         "map x.svg" "grid x.tif" "sheet x.csv" "sheet x.xlsx" "compare x.png" "compare x.svg")

for entry in "${writers[@]}"; do
  set -- $entry
  writer=$1 name=$2 ext=${2##*.}
  target=$out/$writer.$ext
  rm -f "$out"/*

  printf 'precious' > "$out/victim"
  ln -s victim "$target"
  write "$writer" "$target" 2>/dev/null
  check "$writer $ext replaces the link" [ ! -L "$target" -a -s "$target" ]
  same "$writer $ext keeps what the link pointed to" precious "$(cat "$out/victim")"

  printf 'kept' > "$target"
  chmod 444 "$target"
  write "$writer" "$target" 2>"$home/err.txt"
  same "$writer $ext refuses a read-only file" "1 kept" "$? $(cat "$target")"
  check "$writer $ext says it is read-only" grep -q "read-only" "$home/err.txt"
  rm -f "$target"

  mkfifo "$target"
  write "$writer" "$target" 2>"$home/err.txt"
  same "$writer $ext refuses a pipe" 1 $?
  check "$writer $ext says it is no regular file" grep -q "not a regular file" "$home/err.txt"
  check "the pipe stays after $writer" [ -p "$target" ]
  rm -f "$target"
  check "$writer $ext leaves no temporary" [ -z "$(ls -A "$out" | grep -v '^victim$')" ]
done

if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=256k tmpfs "$out" 2>/dev/null; then
  trap 'umount "$out" 2>/dev/null; rm -rf "$home"' EXIT
  for entry in "${writers[@]}"; do
    set -- $entry
    writer=$1 ext=${2##*.}
    target=$out/$writer.$ext
    rm -f "$out"/*
    printf 'old' > "$target"
    head -c 1M /dev/zero > "$out/filler" 2>/dev/null  # the disk full
    write "$writer" "$target" 2>"$home/err.txt"
    same "$writer $ext on a full disk fails" 1 $?
    same "$writer $ext on a full disk keeps the old file" old "$(cat "$target")"
    check "$writer $ext on a full disk says why" grep -q "No space left on device" "$home/err.txt"
    check "$writer $ext on a full disk leaves no temporary" [ -z "$(ls -A "$out" | grep -v -e '^filler$' -e "^$writer.$ext\$")" ]
  done
  umount "$out"
else
  echo "full disk: skipped (needs root to mount a tmpfs)"
fi

"$cli" convert "$pen" /dev/null 2>"$home/err.txt"
same "convert refuses a device" 1 $?
check "convert says the device is no regular file" grep -q "not a regular file" "$home/err.txt"
check "/dev/null is still a device" [ -c /dev/null ]

echo "targets: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
