#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a set time, all
# of them at once.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]   run every target (or those named:
#                                        recognisers, angle_names, pupil_rows)
#                                        for SECONDS (default 600) each
#
# The build goes to $TRIBULO_FUZZ_BUILD (default build-fuzz). Each target
# starts from its committed seeds in fuzz/corpus/<target> and keeps what it
# finds in <build>/corpus/<target>. A disagreement with the oracle, a crash or
# a sanitizer report stops the run and leaves the input in <build>/artifacts/.
set -euo pipefail

seconds=${1:-600}
shift || true
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TRIBULO_FUZZ_BUILD:-$top/build-fuzz}

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTRIBULO_TESTS=OFF -DTRIBULO_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
targets=(recognisers angle_names pupil_rows)
if [ "$#" -gt 0 ]; then targets=("$@"); fi
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

# The targets run side by side, each with its own log.
pids=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus" "$build/artifacts"
  dict=()
  [ -f "$top/fuzz/$target.dict" ] && dict=("-dict=$top/fuzz/$target.dict")
  "$build/fuzz/${target}_fuzz" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$corpus" "$top/fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "== ${targets[$i]}: ${seconds}s, nothing found"
    tail -n 12 "$build/${targets[$i]}.log" | grep '^stat::' || true
  else
    echo "== ${targets[$i]}: FAILED"
    tail -n 60 "$build/${targets[$i]}.log"
    status=1
  fi
done
exit "$status"
