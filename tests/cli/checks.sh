# Shared by the shell tests of talmaro-cli (sourced): a fresh home folder removed at the end,
# the pass/fail counters with check and same, and pen_line for hand-made .pen files.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home
passed=0
failed=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
same() {  # same NAME EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAILED: $1"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3"); fi
}
# A penetration line: force F from depth A to depth B (inclusive), -1 elsewhere, then the
# moisture and the GPS text.
pen_line() {  # pen_line MOISTURE GPS [F A B]...
  local moisture=$1 gps=$2; shift 2
  local forces=() d
  for d in $(seq 0 80); do forces[d]=-1; done
  while [ $# -ge 3 ]; do
    for d in $(seq "$2" "$3"); do forces[d]=$1; done
    shift 3
  done
  local line=""
  for d in $(seq 0 80); do line+="${forces[d]}"$'\t'; done
  printf '%s%s\t%s\r\n' "$line" "$moisture" "$gps"
}
