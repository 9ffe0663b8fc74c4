#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite as built
# for use, then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then, where clang and its libFuzzer are
# installed (scripts/deps.sh --with-clang), the fuzz targets as libFuzzer
# binaries over their corpora. Options are handed on to scripts/deps.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${CALCTOOL_BUILD_DIR:-$ROOT/build}"
SANITIZE_BUILD="${CALCTOOL_SANITIZE_BUILD_DIR:-$BUILD-sanitize}"
FUZZ_BUILD="${CALCTOOL_FUZZ_BUILD_DIR:-$BUILD-fuzz}"
"$ROOT/scripts/deps.sh" "$@"

run_tests() {
  (cd "$1" && ctest --output-on-failure -j"$(nproc)" --timeout 300)
}

echo "== build and test"
"$ROOT/scripts/build.sh"
run_tests "$BUILD"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
# The benchmarks only measure, and an instrumented measurement means nothing.
CALCTOOL_BUILD_DIR="$SANITIZE_BUILD" "$ROOT/scripts/build.sh" \
  -DCMAKE_BUILD_TYPE=Debug -DCALCTOOL_SANITIZE=ON -DCALCTOOL_BUILD_BENCH=OFF
# Leaks are checked, less what Qt's libraries keep for the life of the
# process (tests/sanitizers/lsan.supp). This compiler's leak checker misreads
# the thread-local blocks of libraries loaded after start (the X11 platform
# plugin's) and crashes on them, so it is told not to follow them.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_tests "$SANITIZE_BUILD"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

if command -v clang++ >/dev/null &&
   echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  echo "== fuzz targets under libFuzzer over their corpora"
  CXX=clang++ CALCTOOL_BUILD_DIR="$FUZZ_BUILD" "$ROOT/scripts/build.sh" \
    -DCALCTOOL_BUILD_UI=OFF -DCALCTOOL_BUILD_TESTS=OFF
  run_tests "$FUZZ_BUILD"
else
  echo "== clang with libFuzzer not installed: the fuzz targets ran with the plain driver only"
fi
