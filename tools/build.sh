#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tribulo, builds it, then either starts the
# program (run), runs every test (test) or makes the Debian package (package).
#
#   tools/build.sh run     install what is missing, build, start Tribulo
#   tools/build.sh test    install what is missing, build, run every test
#   tools/build.sh package install what is missing, build, write build/tribulo_*.deb
#   tools/build.sh web     install what is missing, write build-web/tribulo.html
set -euo pipefail

mode=${1:-}
case "$mode" in
  run | test | package | web) ;;
  *) echo "usage: $0 run|test|package|web" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

source tools/packages.sh
packages=("${base_packages[@]}")
case "$mode" in
  package) packages+=(dpkg-dev) ;;
  # The tests also validate the menu entry and the package (lintian, and man
  # for its manual pages), start the program under Xvfb, hear it through the
  # screen reader Orca (keys from xdotool, the session and accessibility
  # buses, the French locale's sources for localedef), fuzz and sanitize
  # with clang, and read the printed sheets back (pdftotext and pdfinfo).
  test) packages+=(
    libgtest-dev libgmock-dev
    appstream desktop-file-utils dpkg-dev lintian man-db
    xvfb xauth x11-utils
    orca xdotool dbus-daemon at-spi2-core python3 procps locales
    clang libclang-rt-14-dev
    poppler-utils
  ) ;;
esac

# The page: the Qt-free folders compiled by Debian's emscripten, which
# finds its node modules (acorn) through NODE_PATH; the node on PATH may not
# be Debian's. The tests open it in Debian's chromium, driven by
# puppeteer-core from tests/web's lock file.
web_packages=(emscripten python3)
case "$mode" in
  web) packages=(cmake ninja-build "${web_packages[@]}") ;;
  package) packages+=("${web_packages[@]}") ;;
  test) packages+=("${web_packages[@]}" chromium nodejs) ;;
esac

build_page() {
  NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --build build-web -j "$jobs"
}

ensure_packages "${packages[@]}"

jobs=$(nproc)
if [ "$mode" = web ]; then
  build_page
  echo "written: $top/build-web/tribulo.html"
  exit
fi
# Line tables only (-g1): enough for a backtrace or a sanitizer report, and
# half the compile time of full debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DTRIBULO_TESTS="$([ "$mode" = test ] && echo ON || echo OFF)"
cmake --build build -j "$jobs"

if [ "$mode" = run ]; then
  exec build/src/tribulo
fi

if [ "$mode" = package ]; then
  # The package holds the page too.
  build_page
  # The package's folders follow the umask; Debian wants 755.
  (umask 022 && cd build && cpack -G DEB)
  exit
fi

build_page
# npm comes with some builds of node; Debian's node has it apart.
command -v npm >/dev/null || ensure_packages npm
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

ctest --test-dir build --output-on-failure -j "$jobs"

# A short run of each fuzz target; tools/fuzz.sh SECONDS runs them longer.
TRIBULO_FUZZ_BUILD="$top/build-fuzz" tools/fuzz.sh 25

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# with the monkey's full run; any report fails the run. The package checks are
# not repeated there. Qt itself is not instrumented; LeakSanitizer finds
# nothing of Qt's one-time allocations to report (they stay reachable), so it
# needs no suppressions.
# -O1, as the sanitizers advise: it keeps reports exact and compiles the big
# tables of test cases in a third of the time -O2 takes under AddressSanitizer.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DTRIBULO_TESTS=ON -DTRIBULO_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
