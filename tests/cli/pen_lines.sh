# Sourced by the shell tests that write small .pen files by hand.
# A penetration line: force F from depth A to depth B (inclusive), -1 elsewhere, then moisture.
pen_line() {  # pen_line MOISTURE [F A B]...
  local moisture=$1; shift
  local forces=() d
  for d in $(seq 0 80); do forces[d]=-1; done
  while [ $# -ge 3 ]; do
    for d in $(seq "$2" "$3"); do forces[d]=$1; done
    shift 3
  done
  local line=""
  for d in $(seq 0 80); do line+="${forces[d]}"$'\t'; done
  printf '%s%s\tN52 01.234 E005 12.345\r\n' "$line" "$moisture"
}
