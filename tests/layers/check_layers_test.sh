#!/bin/bash
# The layer check on a tree with planted faults: it must name each wrong
# include by file and line, the unlisted folder, and nothing else, and fail.
# Usage: check_layers_test.sh <check-layers.sh> <planted tree>
set -u
check=$1
tree=$2
out=$("$check" "$tree/layers.txt" "$tree/src")
status=$?
expected="$tree/src/high/high.cpp:4: high may not include qt: <QWidget>  // planted: Qt where the list does not allow it
$tree/src/high/high.cpp:5: high may not include high/room: \"high/room/room.h\"  // planted: the folder reaches into its own room
$tree/src/low/low.h:3: low may not include high: \"high/high.h\"  // planted: low reaches up
$tree/src/stray: a folder that $tree/layers.txt does not name"
if [[ $status -ne 1 ]]; then
    echo "the check ended with $status, not 1"
    exit 1
fi
if [[ $out != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$out")
    exit 1
fi
# The same tree without its faults passes.
clean=$(mktemp -d)
trap 'rm -rf "$clean"' EXIT
cp -r "$tree/." "$clean"
rm -r "$clean/src/stray"
sed -i '/planted/d' "$clean/src/low/low.h" "$clean/src/high/high.cpp"
if ! "$check" "$clean/layers.txt" "$clean/src"; then
    echo "the check refused a tree without faults"
    exit 1
fi
