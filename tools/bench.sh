#!/usr/bin/env bash
# Builds and runs Tribulo's benchmarks in build-bench/: the logic under Google
# Benchmark, then the start-up of the real window against an empty Qt window.
# Installs what is missing, like tools/build.sh (as root, or it prints the
# apt-get line to run). It prints figures and judges nothing: no test here.
#
#   tools/bench.sh            both, with their default settings
#   tools/bench.sh logic      the logic only; more arguments go to Google Benchmark
#   tools/bench.sh startup    the start-up only; more arguments go to bench/startup.py
set -euo pipefail

mode=${1:-all}
case "$mode" in
  all) (($# <= 1)) || { echo "$0: arguments go with logic or startup only" >&2; exit 2; } ;;
  logic | startup) shift ;;
  *) echo "usage: $0 [logic|startup] [arguments...]" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

source tools/packages.sh
packages=("${base_packages[@]}" libbenchmark-dev python3)

ensure_packages "${packages[@]}"

# The shipped build type, so that the start-up probes run the program as shipped.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRIBULO_TESTS=OFF -DTRIBULO_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)"

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
  "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) of memory; load: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "$mode" != startup ]; then
  build-bench/bench/tribulo_logic_bench "$@"
fi
if [ "$mode" != logic ]; then
  python3 bench/startup.py build-bench "$@"
fi
