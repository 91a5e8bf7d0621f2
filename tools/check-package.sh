#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root with dpkg -x, checks what it holds and what it depends on, its manual
# pages and changelog, runs lintian on it where lintian is installed, then
# starts the unpacked program under Xvfb and checks that its window appears.
#
#   tools/check-package.sh BUILD_DIR
set -euo pipefail
# The folders the package is built from follow the umask; Debian wants 755.
umask 022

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
for needed in libqt6widgets6 fonts-comic-neue qt6-translations-l10n; do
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
  usr/share/icons/hicolor/scalable/apps/org.tribulo.Tribulo-program.svg \
  usr/share/man/man1/tribulo.1.gz \
  usr/share/man/fr/man1/tribulo.1.gz \
  usr/share/doc/tribulo/copyright \
  usr/share/doc/tribulo/changelog.gz; do
  [ -e "$root/$f" ] || { echo "not in the package: $f" >&2; status=1; }
done
for size in 32 48 64 128 256; do
  for name in org.tribulo.Tribulo org.tribulo.Tribulo-program; do
    f="usr/share/icons/hicolor/${size}x${size}/apps/$name.png"
    [ -e "$root/$f" ] || { echo "not in the package: $f" >&2; status=1; }
  done
done
[ "$status" -eq 0 ] || exit 1

# gzip -9n: a gzip header with no name and no time (flags 0, mtime 0) and the
# best-compression mark (extra flags 2), so that the same sources always give
# the same package.
for f in usr/share/man/man1/tribulo.1.gz usr/share/man/fr/man1/tribulo.1.gz \
  usr/share/doc/tribulo/changelog.gz; do
  header=$(od -An -tx1 -j3 -N6 "$root/$f" | tr -d ' \n')
  [ "$header" = 000000000002 ] ||
    { echo "not compressed with gzip -9n: $f (header bytes 3-8: $header)" >&2; status=1; }
done

# The package's version is the newest changelog entry's.
gunzip -c "$root/usr/share/doc/tribulo/changelog.gz" >"$work/changelog"
version=$(dpkg-deb -f "$deb" Version)
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$version" = "$logged" ] ||
  { echo "the package is $version, its changelog's newest entry $logged" >&2; status=1; }

# The manual pages format without a warning and have a NAME line that
# whatis/apropos can read.
for page in usr/share/man/man1/tribulo.1.gz usr/share/man/fr/man1/tribulo.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; status=1; }
  lexgrog "$root/$page" >/dev/null || { echo "$page: no NAME line for whatis" >&2; status=1; }
done
[ "$status" -eq 0 ] || exit 1
echo "manual pages, changelog and copyright are in place"

# lintian, where it is installed: any error or warning fails the check (info
# tags are shown, not failed on).
if command -v lintian >/dev/null; then
  if lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1; then
    echo "lintian: no error or warning"
    grep -v '^running with root privileges' "$work/lintian.log" || true
  else
    echo "lintian found errors or warnings:" >&2
    cat "$work/lintian.log" >&2
    exit 1
  fi
else
  echo "lintian is not installed: the lintian check is skipped"
fi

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
