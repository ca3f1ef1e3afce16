#!/usr/bin/env bash
# The fault run: downloads and plan uploads through talmaro-cli against the logger emulator on
# a pseudo-terminal, once with every fault the emulator can make and with the line hung up at
# seeded random points. For every run it checks that the program
#   - ends by itself with status 0 or 1 (never a signal, never the time limit),
#   - reports a failure with UI texts of the language file, and prints nothing else,
#   - leaves no temporary file behind, and every .pen file it wrote loads and holds exactly
#     the project the logger sent,
#   - keeps what was saved before: a .pen file already in the download folder (under the
#     name the download would use) and the plan file sent are unchanged,
#   - after an upload that reports success, has left the logger the same plan as an upload
#     without faults (read back with a download of the plan measured by the emulator),
#   - gives the expected exit status where the fault decides it.
# and prints a table of the outcomes. The runs go in parallel, each with its own data root,
# emulator and pseudo-terminal.
#
# Usage: fault_run.sh CLI EXAMPLES_DIR LANG_DIR
#   FAULT_RUN_SEED=N   seed of the hang-up points (default 8)
#   FAULT_RUN_JOBS=N   runs at a time (default 8)
set -u
cli=$1
examples=$2
langFile=$3/en.txt
seed=${FAULT_RUN_SEED:-8}
jobs=${FAULT_RUN_JOBS:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/rows"

downloadPens=("$examples/broadbalk-2023.pen" "$examples/foulum-v5.pen")
plan=$examples/field-day.pla
# Bytes the emulator sends in a whole download of these two projects (identity and summary
# 14 each, two directory entries of 15, 55 penetrations of 183, a project header of 20 for
# each project and a plot record of 14 for each of the 5 plots) and in a whole upload of the
# plan (erase, 4 projects and 7 plot-name frames, 5 bytes each); hang-up points are drawn
# below these.
downloadBytes=10233
uploadBytes=60

# The projects as the logger holds them, as version 6 files, to compare downloads with; the
# serial number line differs (the download carries the logger's) and is left out.
mkdir "$work/reference"
HOME=$work/reference "$cli" convert "${downloadPens[0]}" "$work/BROADBLK.ref" >/dev/null 2>&1
HOME=$work/reference "$cli" convert "${downloadPens[1]}" "$work/FOULUM-1.ref" >/dev/null 2>&1
withoutSerial() { sed '/^SONDEX SERIALNR:/d' "$1"; }

sendPlanAvailable=false
"$cli" --help 2>&1 | grep -q '^  send-plan' && sendPlanAvailable=true

# Starts the emulator on HOME/logger with the given options; sets $emulator to its process.
startEmulator() {
  local home=$1
  shift
  HOME=$home "$cli" emulate --link "$home/logger" "$@" >/dev/null 2>"$home/emulator.err" &
  emulator=$!
  for _ in $(seq 100); do [ -e "$home/logger" ] && return; sleep 0.05; done
}

# The plan as the logger holds it after an upload without faults: measured by the emulator
# (the same plan and seed give the same penetrations) and downloaded. Plot dates are those of
# the upload's day and left out, so a run across midnight compares too.
if $sendPlanAvailable; then
  mkdir -p "$work/planReference/files"
  startEmulator "$work/planReference" --measure
  HOME=$work/planReference "$cli" send-plan "$plan" --device "$work/planReference/logger" >/dev/null 2>&1 &&
    HOME=$work/planReference "$cli" download --dir "$work/planReference/files" \
      --device "$work/planReference/logger" >/dev/null 2>&1 ||
    { echo "a plan upload without faults failed"; exit 1; }
  kill "$emulator"
  wait "$emulator"
fi
withoutDates() { sed '/^SONDEX SERIALNR:/d; /^PLOTDATE /d' "$1"; }

# One run. Arguments: ID JOB EXPECT LIMIT FAULT...
#   JOB     download or upload
#   EXPECT  0 or 1: the exit status the fault must give; "any": either; "cancel": runs
#           until the person cancels, which headless nobody does, so it must still be
#           running at the time limit.
#   LIMIT   seconds before the run counts as hung
# Writes one row of the table to rows/ID, "FAILED" in its last field when a check failed.
runCase() {
  local id=$1 job=$2 expect=$3 limit=$4
  shift 4
  local faults=("$@")
  local home=$work/case$id
  local dir=$home/downloads
  mkdir -p "$dir"
  local problems=()
  local faultArgs=()
  for fault in "${faults[@]}"; do faultArgs+=(--fault "$fault"); done

  # What was saved before: a .pen file with the name the first project downloads to.
  cp "${downloadPens[1]}" "$dir/BROADBLK.pen"
  local savedSum
  savedSum=$(sha256sum <"$dir/BROADBLK.pen")
  cp "$plan" "$home/plan.pla"
  local planSum
  planSum=$(sha256sum <"$home/plan.pla")

  # The logger holds the two projects for a download; after an upload it measures the plan.
  local emulatorArgs=(--measure)
  [ "$job" = download ] && emulatorArgs=(--pen "${downloadPens[0]}" --pen "${downloadPens[1]}")
  local emulator
  startEmulator "$home" "${emulatorArgs[@]}" "${faultArgs[@]}"

  local start end rc
  start=$(date +%s%N)
  if [ "$job" = download ]; then
    # A run that only a cancel ends gets Ctrl-C (SIGINT) at its time limit, as a person would.
    local how=(-s TERM)
    [ "$expect" = cancel ] && how=(-s INT --preserve-status)
    HOME=$home timeout "${how[@]}" -k 5 "$limit" "$cli" download --dir "$dir" --device "$home/logger" --lang en \
      >"$home/out" 2>"$home/err"
  else
    HOME=$home timeout -k 5 "$limit" "$cli" send-plan "$home/plan.pla" --device "$home/logger" --lang en \
      >"$home/out" 2>"$home/err"
  fi
  rc=$?
  end=$(date +%s%N)

  # A plan reported sent is the plan sent: read it back and compare. Faults that change what
  # a download reads (entries marked 0, another project count) leave nothing to compare.
  local planCheck=-
  if [ "$job" = upload ] && [ "$rc" -eq 0 ]; then
    case "${faults[*]}" in
      *mark-zero* | *project-count*) ;;
      *)
        mkdir "$home/readBack"
        planCheck=same
        HOME=$home timeout -k 5 60 "$cli" download --dir "$home/readBack" --device "$home/logger" \
          >/dev/null 2>&1 || planCheck="not read back"
        for pen in "$work/planReference/files"/*.pen; do
          [ -e "$home/readBack/$(basename "$pen")" ] &&
            [ "$(withoutDates "$pen")" = "$(withoutDates "$home/readBack/$(basename "$pen")")" ] ||
            planCheck="differs: $(basename "$pen")"
        done
        [ "$planCheck" = same ] || problems+=("the logger's plan $planCheck")
        ;;
    esac
  fi
  kill "$emulator" 2>/dev/null
  wait "$emulator"
  local emulatorRc=$?

  # Ending by itself with 0 or 1, or running on when only a cancel would end it.
  if [ "$expect" = cancel ]; then
    # Ctrl-C is the cancel: the download ends with its message and status 1.
    [ "$rc" -eq 1 ] || problems+=("cancelled with Ctrl-C, ended with $rc")
  elif [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    problems+=("hung: still running after ${limit}s")
  elif [ "$rc" -gt 1 ]; then
    problems+=("exit status $rc")
  elif [ "$expect" != any ] && [ "$rc" -ne "$expect" ]; then
    problems+=("exit $rc, expected $expect")
  fi
  [ "$emulatorRc" -eq 0 ] || problems+=("emulator exit $emulatorRc")

  # Every line on standard error is a UI text; a failure shows at least one besides the
  # wait panel's titles. Their numbers go into the table (UI text n is line n + 2).
  local texts="" line number reported=false
  while IFS= read -r line; do
    number=$(awk -v l="$line" 'NR > 1 && $0 == l { print NR - 2; exit }' "$langFile")
    if [ -z "$number" ]; then
      problems+=("not a UI text: $line")
      continue
    fi
    case $number in 78 | 217 | 218 | 219) continue ;; esac  # the wait panel titles
    reported=true
    case ",$texts," in *",$number,"*) ;; *) texts=${texts:+$texts,}$number ;; esac
  done <"$home/err"
  [ "$rc" -eq 1 ] && ! $reported && problems+=("failed without a message")

  # No temporary files of a file write (NAME.tmpXXXXXXXX) anywhere in the data root or the
  # download folder.
  local leftovers
  leftovers=$(find "$home" -name '*.tmp*' | wc -l)
  [ "$leftovers" -eq 0 ] || problems+=("$leftovers temporary files left")

  # What was saved before is intact.
  [ "$(sha256sum <"$dir/BROADBLK.pen")" = "$savedSum" ] || problems+=("the earlier .pen file changed")
  [ "$(sha256sum <"$home/plan.pla")" = "$planSum" ] || problems+=("the plan file changed")

  # Every .pen file written loads, and holds exactly the project the logger sent.
  local written=0 pen reference
  for pen in "$dir"/*.pen; do
    [ "$pen" = "$dir/BROADBLK.pen" ] && continue
    [ -e "$pen" ] || continue
    written=$((written + 1))
    # convert runs the program's .pen reader on it; info also shows its first plot, which
    # a project the logger held without penetrations does not have.
    HOME=$home "$cli" convert "$pen" "$home/reread.pen" >/dev/null 2>&1 ||
      problems+=("$(basename "$pen") does not load")
    if ! grep -q $'^NUMBER OF PENETRATIONS:\t0\r$' "$pen"; then
      HOME=$home "$cli" info "$pen" >/dev/null 2>&1 || problems+=("info cannot show $(basename "$pen")")
    fi
    case $(basename "$pen") in
      BROADBLK-*.pen) reference=$work/BROADBLK.ref ;;
      FOULUM-*.pen) reference=$work/FOULUM-1.ref ;;
      *) reference= ;;
    esac
    if [ -n "$reference" ] && [ "$(withoutSerial "$pen")" != "$(withoutSerial "$reference")" ]; then
      problems+=("$(basename "$pen") differs from the project sent")
    fi
  done
  [ "$rc" -ne 0 ] && [ "$job" = download ] && [ "$written" -gt 0 ] &&
    problems+=("$written files written by a failed download")

  local verdict=ok
  [ ${#problems[@]} -eq 0 ] || verdict="FAILED: $(IFS=';'; echo "${problems[*]}")"
  local faultText
  faultText=$(IFS=' '; echo "${faults[*]:-(none)}")
  printf '%s|%s|%s|%s|%d.%d s|%s|%s|%s|%s\n' "$job" "$faultText" "$expect" "$rc" \
    $(((end - start) / 1000000000)) $(((end - start) / 100000000 % 10)) "${texts:--}" \
    "$written" "$planCheck" "$verdict" >"$work/rows/$(printf '%03d' "$id")"
}

# The cases: JOB EXPECT LIMIT FAULT...
cases=()
add() { cases+=("$*"); }

add download 0 60
add download 1 60 no-reply:S
add download 1 60 no-reply:s
add download 1 60 no-reply:I@2
add download 1 60 no-reply:G@3
add download 1 60 error:S:1
add download 1 60 error:s:2
add download 1 60 error:I@2:3
add download 1 60 error:G@10:5
add download 1 60 error:G@40:6
add download 1 60 error:G:7
add download 1 60 error:G:4
add download 0 60 notice:I:2
add download 0 60 notice:G:3:n
add download 0 60 notice:G:1:x
add download 1 60 notice-forever:S
add download 1 60 notice-forever:s
# A logger that keeps answering with notices: given up after a handful, with a message.
add download 1 20 notice-forever:I
add download 1 20 notice-forever:G
add download 1 60 wrong-reply:S:0x52
add download 0 60 wrong-reply:I@1:0x30
add download 0 60 wrong-reply:G@5:0x52
add download 0 60 delay:G@4:2
add download 1 60 delay:S:1.5
add download 1 60 delay:s:6
add download 1 60 bad-checksum:1
add download 1 60 bad-checksum:5
add download 1 60 bad-checksum:10:5
add download 0 60 noise:3
add download 0 60 noise:200
add download 0 60 mark-zero:1
add download 0 60 mark-zero:2
add download 0 60 project-count:0
add download 0 60 project-count:1
add download 0 60 project-count:5
add download 1 60 project-count:120
add download 1 60 cut:G@3:64
add download 1 60 cut:S:3
add download 1 60 stray-header:I@2
# Seeded hang-up points, spread over the whole download and the whole upload.
# COUNT distinct points in 0 .. BYTES-1 drawn with SEED.
hangupPoints() {
  awk -v s="$1" -v n="$2" -v count="$3" 'BEGIN {
    srand(s)
    while (found < count) { p = int(rand() * n); if (!(p in seen)) { seen[p]; ++found; print p } } }'
}
mapfile -t downloadHangups < <(hangupPoints "$seed" "$downloadBytes" 6)
mapfile -t uploadHangups < <(hangupPoints "$((seed + 1))" "$uploadBytes" 4)
# Besides, two fixed points early in the download: inside the identity reply and inside the
# first directory reply.
for bytes in 7 40 "${downloadHangups[@]}"; do add download 1 60 "hangup-after:$bytes"; done

if $sendPlanAvailable; then
  add upload 0 90
  add upload 1 90 no-reply:C
  add upload 1 90 no-reply:P@2
  add upload 1 90 no-reply:F@3
  add upload 1 90 error:C:7
  add upload 1 90 error:C:1
  add upload 1 90 error:P@2:6
  add upload 1 90 error:P:5
  add upload 1 90 error:F@2:1
  add upload 1 90 error:F@4:9
  add upload 1 90 notice:P:1
  add upload 0 90 notice:F:1
  add upload 1 90 notice:F:2:n
  add upload 1 90 notice-forever:C
  add upload 1 90 notice-forever:P
  add upload 1 90 notice-forever:F
  add upload 1 90 wrong-reply:C:0x52
  add upload 1 90 wrong-reply:P@1:0x52
  add upload 0 90 wrong-reply:F@2:0x30
  add upload 0 90 delay:C:4.5
  add upload 0 90 delay:P@2:3
  add upload 1 90 delay:F@1:5
  add upload 1 90 bad-checksum:1
  add upload 1 90 bad-checksum:3
  add upload 1 90 bad-checksum:2:5
  add upload 0 90 noise:3
  add upload 0 90 mark-zero:1
  add upload 0 90 project-count:120
  add upload 1 90 cut:P@2:3
  add upload 1 90 stray-header:F@3
  for bytes in "${uploadHangups[@]}"; do add upload 1 90 "hangup-after:$bytes"; done
fi

id=0
for entry in "${cases[@]}"; do
  id=$((id + 1))
  # shellcheck disable=SC2086
  runCase "$id" $entry &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait

{
  echo "job|fault|expected exit|exit|time|UI texts shown|.pen written|plan read back|outcome"
  echo "---|---|---|---|---|---|---|---|---"
  cat "$work"/rows/*
} | sed 's/|/ | /g; s/^/| /; s/$/ |/'
failed=$(grep -c 'FAILED' "$work"/rows/* | awk -F: '{ s += $2 } END { print s + 0 }')
echo
echo "fault run: $id runs (hang-up seed $seed), $failed failed"
$sendPlanAvailable || echo "(plan uploads skipped: this talmaro-cli has no send-plan verb)"
test "$failed" -eq 0
