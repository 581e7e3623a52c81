#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz (or $QS_FUZZ_BUILD_DIR), then for
# each target runs every committed input of fuzz/corpus/<target>/ once (the
# crash-* regression cases included) and fuzzes it for FUZZ_SECONDS (default
# 60; 0 = the committed inputs only), starting from a copy of its corpus so
# the repository is never written. Any crash, leak, time-out, memory blow-up
# or sanitizer finding fails the run (exit 1) and names the input that shows
# it. Arguments: the targets to run (default: all). Installs the Debian
# packages it needs (only those missing) first.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"

PACKAGES=(clang-14 libclang-rt-14-dev llvm-14 cmake ninja-build qt6-base-dev pkg-config libavformat-dev libavcodec-dev
  libavutil-dev libavfilter-dev libswscale-dev libswresample-dev)
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
install_missing "${PACKAGES[@]}"

build_dir=${QS_FUZZ_BUILD_DIR:-build-fuzz}
case "$build_dir" in /*) ;; *) build_dir="$here/$build_dir" ;; esac
seconds=${FUZZ_SECONDS:-60}
all_targets=(fuzz_progress fuzz_version fuzz_commandline fuzz_settings fuzz_probe fuzz_coverframe fuzz_loudness
  fuzz_subtitles fuzz_id3 fuzz_liststate fuzz_watchjournal)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all_targets[@]}"); fi

started=$SECONDS
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
fi
# Two compile jobs at most: the machine is shared.
cmake --build "$build_dir" --parallel "${FUZZ_BUILD_JOBS:-2}" --target "${targets[@]}"
echo "fuzz: build took $((SECONDS - started)) s"

# Qt's reader of a stored "@Variant(...)" trusts the sizes in it and may ask
# for many gigabytes at once. Without the sanitizer that is address space
# never touched, or a failed allocation Qt copes with; under it such a request
# would end the run (or fill the RSS limit with shadow memory). Refuse any
# single request over 1 GB instead, as a small machine would.
export ASAN_OPTIONS="allocator_may_return_null=1:max_allocation_size_mb=1024:detect_leaks=1:check_initialization_order=1:strict_init_order=1:print_summary=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:print_summary=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi
# Options every run shares: a finding names its input; an input that takes
# over 10 s or 2 GB counts as a finding too.
common=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1)

failed=()
# report <target> <log> <reproducer>
report() {
  echo "---- $1: finding (log $2) ----"
  tail -n 80 "$2"
  echo "---- $1: reproducer: $3"
  echo "---- re-run it with: $build_dir/$1 $3"
  failed+=("$1")
}

for t in "${targets[@]}"; do
  bin="$build_dir/$t"
  seeds="$here/fuzz/corpus/$t"
  work="$build_dir/fuzz-work/$t"
  artifacts="$build_dir/fuzz-artifacts/$t"
  logs="$build_dir/fuzz-logs"
  mkdir -p "$artifacts" "$logs"
  t_started=$SECONDS

  # Every committed input once, regressions included.
  log="$logs/$t.regressions.log"
  if ! "$bin" "${common[@]}" "$seeds"/* >"$log" 2>&1; then
    report "$t" "$log" "$(grep -o '^Running: .*' "$log" | tail -n 1 | cut -d' ' -f2-)"
    continue
  fi
  echo "$t: $(find "$seeds" -type f | wc -l) committed inputs pass"
  [ "$seconds" -gt 0 ] || continue

  rm -rf "$work"
  mkdir -p "$work"
  cp "$seeds"/* "$work"/
  dict=()
  if [ -f "$here/fuzz/$t.dict" ]; then dict=(-dict="$here/fuzz/$t.dict"); fi
  log="$logs/$t.log"
  if ! "$bin" "${common[@]}" "${dict[@]}" -max_total_time="$seconds" -artifact_prefix="$artifacts/" "$work" \
      >"$log" 2>&1; then
    report "$t" "$log" "$(grep -o 'Test unit written to .*' "$log" | tail -n 1 | cut -d' ' -f5-)"
    continue
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || true)
  echo "$t: no findings in ${runs:-?} runs, $((SECONDS - t_started)) s (coverage ${cov:-?} edges, corpus $(find "$work" -type f | wc -l) inputs)"
done

echo "fuzz: total $((SECONDS - started)) s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]}"
  exit 1
fi
echo "fuzz: all targets passed"
