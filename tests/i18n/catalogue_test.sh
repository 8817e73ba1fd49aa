#!/usr/bin/env bash
# Every text the code and the art use is in every catalogue, and no catalogue keeps a text
# that nothing uses any more. A text not yet translated is shown in English and only said here,
# so that a new text lands before its translations.
# Usage: catalogue_test.sh TEMPLATE PO...
set -uo pipefail
template="$1"
shift
status=0
for po in "$@"; do
  msgcmp --use-untranslated "$po" "$template" ||
    { echo "FAIL: $po lacks texts of the template (make update-po adds them)" >&2; status=1; }
  msgcmp --use-untranslated "$template" "$po" ||
    { echo "FAIL: $po has texts the template does not" >&2; status=1; }
  untranslated=$(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid ' || true)
  [ "$untranslated" -le 1 ] || echo "note: $po has $((untranslated - 1)) texts not yet translated"
  if [ -n "$(msgattrib --only-obsolete "$po")" ]; then
    echo "FAIL: $po keeps obsolete texts" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "every catalogue has every text, and only those"
exit $status
