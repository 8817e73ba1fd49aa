#!/usr/bin/env bash
# Every text the code and the art use is translated in every catalogue, and no catalogue keeps
# a text that nothing uses any more.
# Usage: catalogue_test.sh TEMPLATE PO...
set -uo pipefail
template="$1"
shift
status=0
for po in "$@"; do
  msgcmp "$po" "$template" || { echo "FAIL: $po lacks texts of the template" >&2; status=1; }
  msgcmp --use-untranslated "$template" "$po" ||
    { echo "FAIL: $po has texts the template does not" >&2; status=1; }
  if [ -n "$(msgattrib --only-obsolete "$po")" ]; then
    echo "FAIL: $po keeps obsolete texts" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "every catalogue has every text, and only those"
exit $status
