#!/usr/bin/env bash
# Builds everything (libraries, program, tests) with AddressSanitizer and
# UndefinedBehaviorSanitizer into a second build folder, then runs the whole
# test suite there through CTest under a virtual X server. The first finding
# stops the process that made it, so its test fails with the report.
# Build folder: build-asan (or $QS_ASAN_BUILD_DIR). Extra arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build_dir=${QS_ASAN_BUILD_DIR:-build-asan}

# -O1 keeps reports readable and the suite's run time close to the normal one.
# Benchmarks are timed in the normal build only.
QS_BUILD_DIR="$build_dir" "$here/scripts/setup.sh" -DQS_SANITIZE=ON -DQS_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG"

# Options already in the environment come last and win, e.g.
# ASAN_OPTIONS=detect_stack_use_after_return=1 for returned stack frames too.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:print_summary=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:print_summary=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir "$build_dir" --output-on-failure -j3 "$@"
