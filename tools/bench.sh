#!/usr/bin/env bash
# Builds and runs Tribulo's benchmarks in build-bench/: the logic under Google
# Benchmark, the start-up of the real window against an empty Qt window, and
# the writing of a printed sheet of 40 copies of 10 exercises.
# Installs what is missing, like tools/build.sh (as root, or it prints the
# apt-get line to run). It prints figures and judges nothing: no test here.
#
#   tools/bench.sh            both, with their default settings
#   tools/bench.sh logic      the logic only; more arguments go to Google Benchmark
#   tools/bench.sh startup    the start-up only; more arguments go to bench/startup.py
#   tools/bench.sh sheet      the sheet only; more arguments go to bench/sheet.py
#   tools/bench.sh web        the page in headless chromium (size, start, each
#                             action), beside the desktop's start-up; more
#                             arguments go to bench/startup.py
set -euo pipefail

mode=${1:-all}
case "$mode" in
  all) (($# <= 1)) || { echo "$0: arguments go with logic, startup or sheet only" >&2; exit 2; } ;;
  logic | startup | sheet | web) shift ;;
  *) echo "usage: $0 [logic|startup|sheet|web] [arguments...]" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

source tools/packages.sh
packages=("${base_packages[@]}" libbenchmark-dev python3 poppler-utils)

ensure_packages "${packages[@]}"

# The shipped build type, so that the start-up probes run the program as shipped.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRIBULO_TESTS=OFF -DTRIBULO_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)"

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
  "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) of memory; load: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "$mode" = all ] || [ "$mode" = logic ]; then
  build-bench/bench/tribulo_logic_bench "$@"
fi
if [ "$mode" = all ] || [ "$mode" = startup ] || [ "$mode" = web ]; then
  python3 bench/startup.py build-bench "$@"
fi
if [ "$mode" = all ] || [ "$mode" = web ]; then
  tools/build.sh web >/dev/null
  ensure_packages chromium nodejs
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  node bench/web_page.mjs build-web/tribulo.html build-bench/bench/web_pupil
fi
if [ "$mode" = all ] || [ "$mode" = sheet ]; then
  python3 bench/sheet.py build-bench "$@"
fi
