# The helpers of the GIS export's shell tests (sourced): counting checks, and what a .pen file
# holds, counted from its text.
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# The penetration lines of a .pen file (81 forces, moisture, position).
pens() { grep -c $'\t[NS][0-9 ]' "$1" || true; }
# Its readings: the forces that are not -1.
readings() { awk -F'\t' '/\t[NS][0-9 ]/ { for (i = 1; i <= 81; ++i) if ($i != -1) n++ } END { print n }' "$1"; }
# The end of a test: the counts, and its exit status.
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
