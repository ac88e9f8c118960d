#!/usr/bin/env bash
# The benchmarks, in full, on this machine, of the calls in bench/calls.txt
# (doc/performance.md shows and explains the figures):
#   scripts/bench.sh [PART [WAY...]]
# PART is all (the default) or one of:
# instructions  instructions per call under callgrind, repeatable on a
#               shared machine: each call through regina, and through ooRexx
#               with both libraries loaded by ::requires and by RxFuncAdd,
#               against the interpreter's own cost of the same call, in a
#               plain loop and inside interpret (the figure that matters),
#               and each call in process against the C++ standard library's
#               reading of its arguments (for information); with
#               ZEPOK_BENCH_BEFORE, the calls through the interpreters
#               also with the libraries before (below)
# inprocess     each call and the inner pieces timed against the C++
#               standard library (ratios)
# interpreter   each call through regina and through ooRexx (both ways),
#               timed against the no-op external function and against plain
#               REXX (ns per call); through ooRexx's RxFuncAdd with a tenth
#               of the calls (ZEPOK_BENCH_RXAPI_CALLS), each a round trip
#               to rxapi
# memory        heap blocks per call (none) and stack use per call
# rxapi         the messages to ooRexx's rxapi daemon (strace -c) and the
#               time of 20,000 calls of numadd (ZEPOK_BENCH_RXAPI_CALLS),
#               by ::requires and by RxFuncAdd, beside regina's
# crc32         examples/crc32.rexx over 1 MiB (ZEPOK_BENCH_CRC_BYTES) under
#               regina and ooRexx, as it is and with the ooRexx lines of the
#               guide (doc/guide.md, "In Open Object Rexx"), beside the same
#               CRC in plain REXX (bench/crc32_plain.rexx)
# WAY is what the calls go through, one or more of: standin (in process,
# through the tests' stand-in interpreter), regina, oorexx; by default all
# three, and each part takes those of them that it has.
#
# The bench tree is build/bench, configured and built first with the bench
# preset (cmake --preset bench, cmake --build --preset bench); or the
# built tree that ZEPOK_BENCH_TREE names, as it is (its tests name theirs).
# With ZEPOK_BENCH_BEFORE=COMMIT the calls through the interpreters are also
# counted and timed with the libraries of COMMIT, which the script builds
# as the bench preset does; with ZEPOK_BENCH_BEFORE=FOLDER (a name that is
# no commit), with those of a built tree, the folder of a libZEPOK.so with
# libZEPOKNOP.so in its bench/, as they are. Those libraries are given
# the calls of calls.txt whose function they export: a call of a function
# that they lack (one added since) is made with today's libraries alone,
# and the script says which.
#
# ooRexx is the one whose rexx ZEPOK_OOREXX names, run with an rxapi of its
# own (cmake/private-rxapi.sh); without one, its figures are left out, and
# the script says so. The figures go to the tree's results/ (or the folder
# that ZEPOK_BENCH_RESULTS names) as well as to the terminal.
#
# Timings run pinned to one core (ZEPOK_BENCH_CPU, default the last one
# that this process may use) and report the median of several rounds
# (ZEPOK_BENCH_ROUNDS, default 7); in-process rounds run in random order,
# so that a noisy moment hits both sides of a pair alike. With
# ZEPOK_BENCH_SMOKE=1 (the bench tree's tests, bench/CMakeLists.txt) every
# benchmark runs once with tiny counts, its figures go to files only, and
# what is checked is that it runs, that its calls give what the model of
# the package gives, that each plain REXX equivalent gives what ZEPOK
# gives, that every CRC-32 program prints the CRC of Python's zlib and
# that ordinary calls allocate nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
say() { printf '== %s\n' "$*"; }

what=${1:-all}
[ $# -eq 0 ] || shift
ways=("$@")
case "$what" in
  all | instructions | inprocess | interpreter | memory | rxapi | crc32) ;;
  *)
    echo "usage: $0 [all|instructions|inprocess|interpreter|memory|rxapi|crc32 [standin|regina|oorexx...]]" >&2
    exit 2
    ;;
esac
for way in "${ways[@]}"; do
  case "$way" in
    standin | regina | oorexx) ;;
    *) echo "$0: no way $way: standin, regina or oorexx" >&2; exit 2 ;;
  esac
done
oorexx_rexx=${ZEPOK_OOREXX:-}
if [ ${#ways[@]} -eq 0 ]; then
  ways=(standin regina)
  if [ -n "$oorexx_rexx" ]; then
    ways+=(oorexx)
    say "ooRexx: $oorexx_rexx, named by ZEPOK_OOREXX"
  else
    say "ooRexx: none named by ZEPOK_OOREXX: its figures are left out"
  fi
elif [[ " ${ways[*]} " == *" oorexx "* ]] && [ -z "$oorexx_rexx" ]; then
  echo "$0: no ooRexx named by ZEPOK_OOREXX" >&2
  exit 2
fi
through() { [[ " ${ways[*]} " == *" $1 "* ]]; }
# Each part with the ways that it has, in the order of all; the parts to
# run, those that go through one of the ways.
parts=("instructions standin regina oorexx" "inprocess standin" "interpreter regina oorexx" "memory standin"
  "rxapi oorexx" "crc32 regina oorexx")
chosen=()
for part in "${parts[@]}"; do
  read -r name has <<<"$part"
  [ "$what" = all ] || [ "$what" = "$name" ] || continue
  for way in $has; do
    if through "$way"; then
      chosen+=("$name")
      break
    fi
  done
done
if [ ${#chosen[@]} -eq 0 ]; then
  echo "$0: $what goes through none of ${ways[*]}" >&2
  exit 2
fi

smoke=${ZEPOK_BENCH_SMOKE:-}
cpu=${ZEPOK_BENCH_CPU:-$(taskset -cp $$ | sed 's/.*: //; s/.*[,-]//')}
rounds=${ZEPOK_BENCH_ROUNDS:-7}
calls=${ZEPOK_BENCH_CALLS:-200000}      # per timing, through the interpreter
counted=${ZEPOK_BENCH_COUNTED:-10000}   # per case, under callgrind
min_time=${ZEPOK_BENCH_MIN_TIME:-0.2}   # seconds per in-process timing
rxapi_calls=${ZEPOK_BENCH_RXAPI_CALLS:-20000}  # per timing, each with a round trip to rxapi
crc_bytes=${ZEPOK_BENCH_CRC_BYTES:-1048576}
if [ -n "$smoke" ]; then
  rounds=1 calls=100 counted=10 min_time=0.0001 rxapi_calls=100 crc_bytes=1000
fi
if [ -n "${ZEPOK_BENCH_TREE:-}" ]; then
  tree=$ZEPOK_BENCH_TREE
else
  tree=$root/build/bench
  say "building bench"
  (cd "$root" && cmake --preset bench --log-level=WARNING && cmake --build --preset bench) >&2
fi
bin=$tree/bench
out=${ZEPOK_BENCH_RESULTS:-$tree/${smoke:+smoke-}results}
mkdir -p "$out"
# A function without a call in bench/calls.txt is not benchmarked (the
# tree's test bench.every_function_called fails on it).
not_called=$("$bin/zepok_call_counts" not-called)
[ -z "$not_called" ] || say "not benchmarked, without a call in bench/calls.txt: ${not_called//$'\n'/ }"

# ooRexx's rxapi daemons, one for each command that runs ooRexx, in
# folders under a short folder of their own (ooRexx wants its socket's
# path short); none may be left when the script ends.
oorexx_rxapi=()
if through oorexx; then
  rxapi_root=$(mktemp -d /tmp/zepok-bench-rxapi.XXXXXX)
  oorexx_rxapi=(bash "$root/cmake/private-rxapi.sh" "$rxapi_root")
  left_behind() {
    local status=$?
    "${oorexx_rxapi[@]}" >/dev/null || status=1
    rm -rf "$rxapi_root"
    exit "$status"
  }
  trap left_behind EXIT
fi
pinned() { taskset -c "$cpu" "$@"; }
# A table to the terminal, or only to its file in a smoke run.
shown() { if [ -n "$smoke" ]; then cat >"$1"; else tee "$1"; fi; }

machine() {
  local model
  model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  echo "machine: ${model:-unknown CPU}, $(nproc) cores, $(uname -sr), $(c++ --version | head -1)"
  echo "pinned to CPU $cpu; median of $rounds rounds"
}

# Builds the package's library and the floor library as they were at
# commit $1, as the bench preset builds them, into build/before-COMMIT, and
# names the folder of libZEPOK.so (libZEPOKNOP.so is in its bench/).
library_at() {
  local commit dir
  commit=$(git -C "$root" rev-parse --short "$1")
  dir=$root/build/before-$commit
  if [ ! -f "$dir/build/bench/libZEPOKNOP.so" ]; then
    rm -rf "$dir" && mkdir -p "$dir/source"
    git -C "$root" archive "$commit" | tar -x -C "$dir/source"
    if ! { cmake -S "$dir/source" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPOK_BUILD_TESTS=OFF \
        -DZEPOK_BUILD_BENCHMARKS=ON && cmake --build "$dir/build" --target ZEPOK ZEPOKNOP; } >"$dir/build.log" 2>&1; then
      tail -n 40 "$dir/build.log" >&2
      echo "building the libraries of $1 failed (the whole output: $dir/build.log)" >&2
      return 1
    fi
  fi
  echo "$dir/build"
}

# The libraries before, made ready once a run: sets before_dir to their
# folder, and before_calls to a file of the calls of calls.txt whose
# function their libZEPOK.so exports, each with its plain REXX; says which
# calls are left out of it.
before_dir="" before_calls=""
before_libraries() {
  [ -z "$before_dir" ] || return 0
  local dir exported left_out
  if git -C "$root" rev-parse --verify --quiet "$ZEPOK_BENCH_BEFORE^{commit}" >/dev/null 2>&1; then
    dir=$(library_at "$ZEPOK_BENCH_BEFORE") || return 1
  elif [ -d "$ZEPOK_BENCH_BEFORE" ]; then
    dir=$(cd "$ZEPOK_BENCH_BEFORE" && pwd)
    if [ ! -f "$dir/libZEPOK.so" ] || [ ! -f "$dir/bench/libZEPOKNOP.so" ]; then
      echo "$0: $ZEPOK_BENCH_BEFORE holds no libZEPOK.so with a bench/libZEPOKNOP.so" >&2
      return 1
    fi
  else
    echo "$0: ZEPOK_BENCH_BEFORE=$ZEPOK_BENCH_BEFORE is neither a commit nor a folder" >&2
    return 1
  fi
  exported=$(nm -D --defined-only "$dir/libZEPOK.so" | awk '{ print $NF }')
  before_calls=$out/calls-before.txt
  # A call starts in the first column; its plain REXX is indented below it.
  left_out=$(awk -v exported="$exported" -v kept="$before_calls" '
    BEGIN { n = split(exported, names, "\n"); for (i = 1; i <= n; i++) has[names[i]] = 1; printf "" >kept }
    /^#/ || /^[[:space:]]*$/ { next }
    /^[^[:space:]]/ { name = $0; sub(/\(.*/, "", name); keep = name in has; if (!keep) print }
    keep { print >kept }' "$root/bench/calls.txt")
  if [ -n "$left_out" ]; then
    say "the libraries of $ZEPOK_BENCH_BEFORE lack the function of these calls, made with today's" \
      "libraries alone: ${left_out//$'\n'/ }"
  fi
  before_dir=$dir
}

# Sets `run` to the command that runs a REXX program through the
# interpreter $1 (regina or oorexx) with libZEPOK.so of the folder $2 and
# libZEPOKNOP.so of its bench/ found first, and the words $3... before the
# interpreter (valgrind, strace, taskset and their options). ooRexx runs
# with an rxapi of its own, started before the command by a program of its
# own, so that it is neither traced nor counted nor pinned with it.
run_through() {
  local interpreter=$1 dir=$2
  shift 2
  run=(env REGINA_ADDON_DIR="$dir" LD_LIBRARY_PATH="$dir:$dir/bench${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "$@")
  if [ "$interpreter" = oorexx ]; then
    run=("${oorexx_rxapi[@]}" sh -c '"$0" "$1" && shift && exec "$@"' "$oorexx_rexx"
      "$root/bench/start_rxapi.rexx" "${run[@]}" "$oorexx_rexx")
  else
    run+=(regina)
  fi
}

# Runs the counting program $2 under callgrind through the interpreter $3
# with the libraries of the folder $1; the dumps are $4.N.
count_through() {
  local dir=$1 program=$2 interpreter=$3 dumps=$4
  run_through "$interpreter" "$dir" valgrind --tool=callgrind --callgrind-out-file="$dumps"
  "${run[@]}" "$program" >"$dumps.log" 2>&1 || { tail -n 20 "$dumps.log" >&2; return 1; }
}

# Instructions per call through interpreter $1 with the libraries loaded
# by $2: the table, and before it with ZEPOK_BENCH_BEFORE, to the file $3.
# Each side's counting program makes the calls that its libraries have.
count_calls() {
  local interpreter=$1 loading=$2 table=$3 name=$1-$2 before=()
  run_through "$interpreter" "$tree"
  "${run[@]}" "$root/bench/interpreter_bench.rexx" program "$out/counting-$name.rexx" "$counted" "$loading"
  rm -f "$out/$name.callgrind".* "$out/$name-before.callgrind".*
  count_through "$tree" "$out/counting-$name.rexx" "$interpreter" "$out/$name.callgrind"
  if [ -n "${ZEPOK_BENCH_BEFORE:-}" ]; then
    before_libraries || return 1
    run_through "$interpreter" "$tree" env ZEPOK_BENCH_CALL_FILE="$before_calls"
    "${run[@]}" "$root/bench/interpreter_bench.rexx" program "$out/counting-$name-before.rexx" "$counted" "$loading"
    if count_through "$before_dir" "$out/counting-$name-before.rexx" "$interpreter" \
      "$out/$name-before.callgrind" 2>/dev/null; then
      before=(--before "$out/$name-before.callgrind")
    elif grep -q 'Unable to load library' "$out/$name-before.callgrind.log"; then
      say "(the libraries of $ZEPOK_BENCH_BEFORE cannot be loaded by ::requires: no before figures)"
    else
      tail -n 20 "$out/$name-before.callgrind.log" >&2
      return 1
    fi
  fi
  # ooRexx's garbage collector runs every so many allocations, in one dump
  # and not another: its instructions are left out of every count.
  local outside=()
  [ "$interpreter" = regina ] || outside=(--outside 'MemoryObject::collect()')
  python3 "$root/bench/tables.py" interpreter "$out/$name.callgrind" "${before[@]}" "${outside[@]}" |
    shown "$table"
}

instructions() {
  local before=${ZEPOK_BENCH_BEFORE:+, and with the libraries of $ZEPOK_BENCH_BEFORE}
  if through regina; then
    say "instructions per call through regina: each call against nopcall, in a plain loop and inside interpret" \
      "($counted calls a case, callgrind$before)"
    count_calls regina rxfuncadd "$out/instructions-interpreter.md"
  fi
  if through oorexx; then
    local loading
    for loading in requires rxfuncadd; do
      say "instructions per call through ooRexx, both libraries loaded by $loading: each call against nopcall"
      count_calls oorexx "$loading" "$out/instructions-oorexx-$loading.md"
    done
  fi
  through standin || return 0

  say "instructions per call in process: each call against the standard library's reading of its arguments"
  rm -f "$out"/inprocess.callgrind.*
  valgrind --tool=callgrind --callgrind-out-file="$out/inprocess.callgrind" \
    "$bin/zepok_call_counts" instructions "$counted" >"$out/inprocess.callgrind.log" 2>&1 ||
    { tail -n 20 "$out/inprocess.callgrind.log" >&2; return 1; }
  python3 "$root/bench/tables.py" inprocess --calls "$counted" "$out"/inprocess.callgrind.[0-9]* |
    shown "$out/instructions-inprocess.md"
}

inprocess() {
  say "in process: each call and the inner pieces timed against the standard library"
  { machine; pinned "$bin/zepok_inprocess_bench" --benchmark_repetitions="$rounds" \
      --benchmark_min_time="$min_time" --benchmark_enable_random_interleaving=true \
      --benchmark_report_aggregates_only=true --benchmark_out="$out/inprocess.json" \
      --benchmark_out_format=json; } >"$out/inprocess.txt" 2>&1 ||
    { tail -n 20 "$out/inprocess.txt" >&2; return 1; }
  python3 "$root/bench/tables.py" times "$out/inprocess.json" | shown "$out/inprocess.md"
}

interpreter() {
  local form interpreter loading library n dir timing label calls_file
  for form in "regina rxfuncadd" "oorexx requires" "oorexx rxfuncadd"; do
    read -r interpreter loading <<<"$form"
    through "$interpreter" || continue
    n=$calls
    [ "$form" != "oorexx rxfuncadd" ] || n=$rxapi_calls
    for library in now ${ZEPOK_BENCH_BEFORE:+before}; do
      dir=$tree
      timing=$out/interpreter-$interpreter-$loading
      label=""
      calls_file=$root/bench/calls.txt
      if [ "$library" = before ]; then
        before_libraries || return 1
        dir=$before_dir
        calls_file=$before_calls
        timing=$timing-before
        label=", the libraries of $ZEPOK_BENCH_BEFORE"
      fi
      say "through $interpreter, both libraries loaded by $loading$label: each call timed against the" \
        "no-op external function and plain REXX"
      run_through "$interpreter" "$dir" env ZEPOK_BENCH_CALL_FILE="$calls_file" taskset -c "$cpu"
      if ! { machine; "${run[@]}" "$root/bench/interpreter_bench.rexx" time "$n" "$rounds" "$loading"; } \
        >"$timing.log" 2>&1; then
        if grep -q 'Unable to load library' "$timing.log"; then
          say "(the libraries of $ZEPOK_BENCH_BEFORE cannot be loaded by ::requires: no before figures)"
          continue
        fi
        cat "$timing.log" >&2
        return 1
      fi
      shown "$timing.txt" <"$timing.log"
    done
  done
}

# The seconds that the interpreter $1 takes to run PROGRAM [ARGUMENTS...]
# with the libraries of the folder $2, pinned, its own run alone (GNU
# time, inside ooRexx's rxapi wrapper: to a hundredth), with its output in
# the file $3.
seconds() {
  local interpreter=$1 dir=$2 output=$3
  shift 3
  run_through "$interpreter" "$dir" time -f %e -o "$output.seconds" taskset -c "$cpu"
  "${run[@]}" "$@" >"$output" 2>&1 || { cat "$output" >&2; return 1; }
  cat "$output.seconds"
}

rxapi() {
  say "messages to rxapi of $rxapi_calls calls of numadd (strace -c), and the seconds of the calls"
  local program loading dir library counts sendto recvfrom took
  if [ -n "${ZEPOK_BENCH_BEFORE:-}" ]; then before_libraries || return 1; fi
  for loading in requires rxfuncadd; do
    program=$out/numadd-$loading.rexx
    { [ "$loading" = requires ] || printf "call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'\ncall numinit\n"
      printf "call time 'R'\ndo i = 1 to %s; x = numadd(i, 1); end\nsay time('E')\n" "$rxapi_calls"
      [ "$loading" = rxfuncadd ] || printf "::requires 'ZEPOK' LIBRARY\n"; } >"$program"
  done
  { echo "| interpreter, loading | library | sendto | recvfrom | seconds |"
    echo "|---|---|---:|---:|---:|"
    for run in "regina rxfuncadd now" "oorexx requires now" "oorexx rxfuncadd now" \
               ${ZEPOK_BENCH_BEFORE:+"oorexx rxfuncadd before"}; do
      read -r interpreter loading library <<<"$run"
      through "$interpreter" || continue
      dir=$tree
      [ "$library" = now ] || dir=$before_dir
      program=$out/numadd-$loading.rexx
      counts=$out/numadd-$interpreter-$loading-$library.strace
      run_through "$interpreter" "$dir" strace -f -c -e trace=sendto,recvfrom -o "$counts"
      "${run[@]}" "$program" >/dev/null
      run_through "$interpreter" "$dir" taskset -c "$cpu"
      took=$("${run[@]}" "$program" | awk '{ printf "%.3f", $1 }')
      sendto=$(awk '$NF == "sendto" { print $4 }' "$counts")
      recvfrom=$(awk '$NF == "recvfrom" { print $4 }' "$counts")
      [ "$library" = now ] || library=$ZEPOK_BENCH_BEFORE
      echo "| $interpreter, $loading | $library | ${sendto:-0} | ${recvfrom:-0} | $took |"
    done; } | shown "$out/rxapi.md"
}

# examples/crc32.rexx with the lines of the guide's section "In Open Object
# Rexx" that give a program the package ooRexx's way and leave it as it is
# under Regina (from "parse version" to the line before RxFuncAdd), before
# its RxFuncAdd: in the file $1 (the example as it is, if it has them).
crc32_with_oorexx_lines() {
  python3 - "$root/examples/crc32.rexx" "$root/doc/guide.md" "$1" <<'PYTHON'
import re, sys
example, guide = (open(path).read() for path in sys.argv[1:3])
lines = re.search(r"^parse version interpreter \.\n(?:(?!call RxFuncAdd).*\n)*", guide, re.M)
if lines is None:
    sys.exit("no lines for ooRexx (parse version interpreter . ...) in " + sys.argv[2])
if "addPackage" not in example:
    call = re.search(r"^( *)code = RxFuncAdd\('numinit', 'ZEPOK', 'numinit'\)\n", example, re.M)
    if call is None:
        sys.exit(sys.argv[1] + " no longer loads ZEPOK with code = RxFuncAdd(...)")
    indented = "".join(call.group(1) + line + "\n" for line in lines.group(0).splitlines())
    example = example[:call.start()] + indented + example[call.start():]
open(sys.argv[3], "w").write(example)
PYTHON
}

crc32() {
  say "the CRC-32 of $crc_bytes bytes: examples/crc32.rexx and the same in plain REXX, seconds"
  local data=$out/crc-$crc_bytes.bin expected run interpreter program library dir took got
  python3 -c "import random, sys; random.seed(19); sys.stdout.buffer.write(random.randbytes($crc_bytes))" >"$data"
  expected=$(python3 -c "import sys, zlib; print('%08X' % zlib.crc32(open(sys.argv[1], 'rb').read()))" "$data")
  crc32_with_oorexx_lines "$out/crc32-oorexx-lines.rexx"
  local runs=()
  if through regina; then
    runs+=("regina examples/crc32.rexx now" "regina bench/crc32_plain.rexx now")
  fi
  if through oorexx; then
    runs+=("oorexx examples/crc32.rexx now" "oorexx crc32-oorexx-lines.rexx now" "oorexx bench/crc32_plain.rexx now")
    if [ -n "${ZEPOK_BENCH_BEFORE:-}" ]; then
      before_libraries || return 1
      runs+=("oorexx examples/crc32.rexx before")
    fi
  fi
  { machine | sed -n 1p
    echo "| interpreter | program | library | seconds |"
    echo "|---|---|---|---:|"
    for run in "${runs[@]}"; do
      read -r interpreter program library <<<"$run"
      dir=$tree
      [ "$library" = now ] || dir=$before_dir
      local path=$root/$program
      [ -f "$path" ] || path=$out/$program
      took=$(seconds "$interpreter" "$dir" "$out/crc.out" "$path" "$data")
      got=$(cat "$out/crc.out")
      if [ "$got" != "$expected" ]; then
        echo "$interpreter $program printed \"$got\", not the CRC-32 $expected" >&2
        return 1
      fi
      [ "$library" = now ] || library=$ZEPOK_BENCH_BEFORE
      echo "| $interpreter | \`$program\` | $library | $took |"
    done; } | shown "$out/crc32.md"
}

memory() {
  say "heap: allocations do not grow with the number of calls; stack per call"
  local few many
  few=$(valgrind --tool=memcheck "$bin/zepok_call_counts" memory 10 2>&1 | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
  many=$(valgrind --tool=memcheck "$bin/zepok_call_counts" memory 10000 2>&1 | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
  { echo "malloc calls of the whole run: $few for 10 calls of each case, $many for 10000"
    "$bin/zepok_call_counts" memory 10000; } | shown "$out/memory.txt"
  if [ -z "$few" ] || [ "$few" != "$many" ]; then
    echo "the package allocates on ordinary calls" >&2
    return 1
  fi
  "$bin/zepok_call_counts" stack | shown "$out/stack.txt"
}

for part in "${chosen[@]}"; do
  "$part"
done
[ -z "$smoke" ] || echo "every benchmark ran and gave the package's results (figures, not judged, in $out)"
