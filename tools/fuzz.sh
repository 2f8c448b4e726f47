#!/usr/bin/env bash
# Runs every libFuzzer target (or those named) for SECONDS each, all at once, one worker each,
# from the committed seeds in fuzz/corpus. Findings are kept as build/fuzz/findings/TARGET/...;
# the corpus grown on the way stays in build/fuzz/corpus/TARGET for the next run. Prints each
# target's runs and runs per second; the exit status is 1 when any target found something.
# Usage: tools/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(SaveParseFuzz SaveApplyFuzz LegacySaveFuzz SettingsFileFuzz LocalizationTableFuzz RemoteSettingsFuzz)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2 --target "${targets[@]}"

seeds_of() {
  case "$1" in
    Save*) echo save ;;
    Legacy*) echo legacy ;;
    Settings*) echo settings ;;
    Localization*) echo localization ;;
    Remote*) echo remote ;;
  esac
}

# Stop on the first undefined behaviour too, not only on memory errors.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
pids=()
for t in "${targets[@]}"; do
  seeds=fuzz/corpus/$(seeds_of "$t")
  work=build/fuzz/corpus/$t
  findings=build/fuzz/findings/$t
  mkdir -p "$work" "$findings"
  dict=()
  [ "$(seeds_of "$t")" = save ] && dict=(-dict=fuzz/save.dict)
  build/fuzz/fuzz/"$t" "$work" "$seeds" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  wait "${pids[$i]}" || status=1
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$t.log" | grep -o '[0-9]*$' || echo 0)
  per=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "build/fuzz/$t.log" | grep -o '[0-9]*$' || echo 0)
  found=$(find "build/fuzz/findings/$t" -type f | wc -l)
  echo "$t: $runs runs in ${seconds}s, $per runs a second, $found findings"
  [ "$found" -eq 0 ] || { status=1; tail -n 40 "build/fuzz/$t.log"; }
done
exit $status
