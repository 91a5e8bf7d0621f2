#!/usr/bin/env bash
# Renders the PNG icons from the two SVG drawings. The PNGs are committed, so
# only someone who changes a drawing needs this (and rsvg-convert, from
# Debian's librsvg2-bin).
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
theme="$top/data/icons/hicolor"

for name in org.tribulo.Tribulo org.tribulo.Tribulo-program; do
  for size in 32 48 64 128 256; do
    mkdir -p "$theme/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$theme/scalable/apps/$name.svg" \
      -o "$theme/${size}x${size}/apps/$name.png"
  done
done
