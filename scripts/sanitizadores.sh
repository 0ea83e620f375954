#!/usr/bin/env bash
# The whole core and command-line test suite under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$raiz" -B "$raiz/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIZARNO_SANITIZE=ON \
  -DQUIZARNO_GUI=OFF -DQUIZARNO_BENCH=OFF >/dev/null
cmake --build "$raiz/build-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$raiz/build-asan" --output-on-failure -j"$(nproc)"
