#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root with dpkg -x, checks what it holds and what it depends on, then starts
# the unpacked program under Xvfb and checks that its window appears.
#
#   tools/check-package.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
work="$build/package-check"
rm -rf "$work"
mkdir -p "$work"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/tribulo_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 fonts-comic-neue; do
  [[ ",$depends" == *", $needed"* || ",$depends" == *",$needed"* ]] ||
    { echo "missing dependency: $needed" >&2; exit 1; }
done

root="$work/root"
dpkg -x "$deb" "$root"
status=0
for f in \
  usr/bin/tribulo \
  usr/share/applications/org.tribulo.Tribulo.desktop \
  usr/share/metainfo/org.tribulo.Tribulo.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.tribulo.Tribulo.svg \
  usr/share/icons/hicolor/scalable/apps/org.tribulo.Tribulo-program.svg; do
  [ -e "$root/$f" ] || { echo "not in the package: $f" >&2; status=1; }
done
for size in 32 48 64 128 256; do
  for name in org.tribulo.Tribulo org.tribulo.Tribulo-program; do
    f="usr/share/icons/hicolor/${size}x${size}/apps/$name.png"
    [ -e "$root/$f" ] || { echo "not in the package: $f" >&2; status=1; }
  done
done
[ "$status" -eq 0 ] || exit 1

# The program never quits by itself: it passes if its window is up after a
# few seconds; then it is ended.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" 2>"$2/program.log" &
  pid=$!
  for _ in $(seq 50); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"Tribulo\"" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  found=0
  xwininfo -root -tree | grep -q "\"Tribulo\"" && found=1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ "$found" -ne 1 ]; then
    echo "the unpacked program showed no window" >&2
    cat "$2/program.log" >&2
    exit 1
  fi
  echo "the unpacked program shows its window"
' check "$root/usr/bin/tribulo" "$work"
