#!/usr/bin/env bash
# A stand-in for a libFuzzer target, for the tests of fuzz/run-fuzzer.sh:
# takes a fuzzer's options and folders, and ends as FUZZER_STANDIN says:
#   ends-well     prints libFuzzer's final statistics, exits 0
#   finding       writes an input where -artifact_prefix says, and aborts
#                 (SIGABRT), as a sanitizer's finding does
#   killed        is killed by SIGKILL, writing nothing, as by the OOM killer
#   fails         exits 1, writing nothing (a bad option, say)
prefix=""
for argument in "$@"; do
  case "$argument" in -artifact_prefix=*) prefix=${argument#-artifact_prefix=} ;; esac
done
echo "INFO: stand-in of a fuzzer, $FUZZER_STANDIN"
case "$FUZZER_STANDIN" in
  ends-well)
    echo "Done 1234 runs in 1 second(s)"
    printf 'stat::number_of_executed_units: 1234\nstat::peak_rss_mb:              33\n'
    exit 0
    ;;
  finding)
    printf 'x' >"${prefix}crash-0b9a"
    echo "Test unit written to ${prefix}crash-0b9a"
    ulimit -c 0
    kill -ABRT $$
    ;;
  killed) kill -KILL $$ ;;
  fails) exit 1 ;;
esac
echo "FUZZER_STANDIN: ends-well, finding, killed or fails, not '$FUZZER_STANDIN'" >&2
exit 2
