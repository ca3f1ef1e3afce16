# The helpers of the GIS export's shell tests (sourced): counting checks, and what a .pen file
# holds, counted from its text.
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
# The penetration lines of a .pen file (81 forces, moisture, position).
pens() { grep -c $'\t[NS][0-9 ]' "$1" || true; }
# Its readings: the forces that are not -1.
readings() { awk -F'\t' '/\t[NS][0-9 ]/ { for (i = 1; i <= 81; ++i) if ($i != -1) n++ } END { print n }' "$1"; }
# The end of a test: the counts, and its exit status.
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
