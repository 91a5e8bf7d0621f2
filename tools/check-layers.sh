#!/bin/bash
# Holds every #include of a source tree to its list of layers: each line of
# the list is "folder: folders it may include". A folder may also be a room
# inside another ("window/teacher"): its files belong to the room, not to the
# folder around it. An include "x/..." counts for the longest listed folder
# its path starts with, and an include <Q...> for "qt". Prints each wrong
# include as file:line and fails; a top folder the list does not name fails too.
# Usage: check-layers.sh <layers list> <source folder>
set -u
list=$1
root=$2
declare -A allowed
while IFS= read -r line; do
    line=${line%%#*}
    [[ $line =~ ^[[:space:]]*([a-z_/]+):(.*)$ ]] || continue
    allowed[${BASH_REMATCH[1]}]=" ${BASH_REMATCH[2]} "
done <"$list"

# The listed folder that a path (a file's, or an include's) belongs to.
layer_of() {
    local path=$1 best=
    for name in "${!allowed[@]}"; do
        if [[ $path == "$name"/* && ${#name} -gt ${#best} ]]; then
            best=$name
        fi
    done
    if [[ -z $best ]]; then
        best=${path%%/*}
    fi
    echo "$best"
}

status=0
cd "$root" || exit 2
for dir in */; do
    folder=${dir%/}
    if [[ -z ${allowed[$folder]+set} ]]; then
        echo "$root/$folder: a folder that $list does not name"
        status=1
        continue
    fi
    while IFS=: read -r file number text; do
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_/]+)/[^/]*\" ]]; then
            used=$(layer_of "${BASH_REMATCH[1]}/x")
        elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<Q ]]; then
            used=qt
        else
            continue
        fi
        owner=$(layer_of "$file")
        [[ $used == "$owner" || ${allowed[$owner]} == *" $used "* ]] && continue
        echo "$root/$file:$number: $owner may not include $used:${text#*include}"
        status=1
    done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$folder" | sort -t: -k1,1 -k2,2n)
done
exit $status
