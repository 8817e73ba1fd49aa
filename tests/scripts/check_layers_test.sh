#!/usr/bin/env bash
# The layer check passes on the tree and fails on each kind of wrong include.
set -uo pipefail
check="$1"
repo="$(cd "$(dirname "$0")/../.." && pwd)"
failures=0

expect() {  # expect STATUS DESCRIPTION ROOT
  local want="$1" what="$2" root="$3" got
  "$check" "$root" > /dev/null 2>&1
  got=$?
  if { [ "$want" = pass ] && [ $got -ne 0 ]; } || { [ "$want" = fail ] && [ $got -eq 0 ]; }; then
    echo "FAIL: $what (status $got)"
    failures=$((failures + 1))
  fi
}

expect pass "the repository's own tree" "$repo"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# from-folder, included header, expected result
cases=(
  "board numbered/pieces.h fail"
  "numbered classic/pieces.h fail"
  "frontend tutorial/lesson.h fail"
  "match app/world.h fail"
  "frontend platform/window.h fail"
  "platform common/globals.h fail"
  "match board/board.h pass"
  "app platform/window.h pass"
  "platform engine/world.h pass"
  "board tests/support/position_text.h fail"
  "app bench/busy_match.h fail"
  "platform tools/artbake/bake.h fail"
  "tests app/world.h pass"
  "bench platform/window.h pass"
  "tests bench/busy_match.h pass"
  "tools platform/raster.h pass"
)
for c in "${cases[@]}"; do
  read -r from header want <<< "$c"
  root="$tmp/$from-${header//\//_}"
  mkdir -p "$root/$from"
  printf '#include "%s"\n' "$header" > "$root/$from/file.cpp"
  expect "$want" "$from/ including $header" "$root"
done

echo "$((${#cases[@]} + 1 - failures)) passed, $failures failed"
[ $failures -eq 0 ]
