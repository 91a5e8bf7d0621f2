#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tribulo, builds it, then either starts the
# program (run), runs every test (test) or makes the Debian package (package).
#
#   tools/build.sh run     install what is missing, build, start Tribulo
#   tools/build.sh test    install what is missing, build, run every test
#   tools/build.sh package install what is missing, build, write build/tribulo_*.deb
set -euo pipefail

mode=${1:-}
case "$mode" in
  run | test | package) ;;
  *) echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins
  fonts-comic-neue
  libgtest-dev libgmock-dev
  appstream desktop-file-utils dpkg-dev
  xvfb xauth x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${missing[@]}" </dev/null
  else
    echo "Some packages are missing. As root, run:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIBULO_TESTS="$([ "$mode" = test ] && echo ON || echo OFF)"
cmake --build build -j "$jobs"

if [ "$mode" = run ]; then
  exec build/src/tribulo
fi

if [ "$mode" = package ]; then
  (cd build && cpack -G DEB)
  exit
fi

ctest --test-dir build --output-on-failure -j "$jobs"
