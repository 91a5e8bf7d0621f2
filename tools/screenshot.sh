#!/usr/bin/env bash
# Takes the README's pictures, docs/screenshot.png and docs/screenshot-hint.png:
# the real window, in the middle of a scripted exercise, then with two hints
# asked on that row, drawn under Xvfb.
#
#   tools/screenshot.sh [BUILD_DIR]   default build-screenshot; needs xvfb
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-screenshot}

# The tool drives the window with the test doubles, so the tests are on.
cmake -S "$top" -B "$build" -G Ninja -DTRIBULO_TESTS=ON >/dev/null
cmake --build "$build" --target tribulo_screenshot

mkdir -p "$top/docs"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tools/tribulo_screenshot" "$top/docs/screenshot.png" "$top/docs/screenshot-hint.png"
echo "wrote docs/screenshot.png and docs/screenshot-hint.png"
