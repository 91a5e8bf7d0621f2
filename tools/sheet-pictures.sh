#!/usr/bin/env bash
# Takes the README's pictures of a printed sheet: its first page and its
# answer key (docs/sheet.png, docs/sheet-correction.png), rendered from the
# PDF the program writes, with pdftoppm from poppler-utils.
#
#   tools/sheet-pictures.sh [BUILD_DIR]   default build
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}

cmake --build "$build" --target tribulo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Four exercises: two pages of exercises, then the answer key.
"$build/src/tribulo" --fiche "$work/fiche.pdf" --serie J3B3KC --exercices 4 >/dev/null
mkdir -p "$top/docs"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/fiche.pdf" "$top/docs/sheet"
pdftoppm -png -r 80 -f 3 -l 3 -singlefile "$work/fiche.pdf" "$top/docs/sheet-correction"
echo "wrote docs/sheet.png and docs/sheet-correction.png"
