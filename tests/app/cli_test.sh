#!/usr/bin/env bash
# The program's behaviour at its edges: options, exit statuses and what goes where.
set -u
numbrel="$1"
failures=0
check() {  # description, expected status, actual status
  if [ "$2" != "$3" ]; then echo "FAIL: $1 (status $3, expected $2)"; failures=$((failures + 1)); fi
}

"$numbrel" --help > /dev/null; check "--help" 0 $?
[ "$("$numbrel" --version)" = "numbrel 1.0.0" ]; check "--version prints the version" 0 $?
"$numbrel" --bogus > /dev/null 2>&1; check "an unknown option" 2 $?

err=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$numbrel" 2>&1 > /dev/null)
check "no display" 1 $?
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [[ "$err" == "numbrel: cannot open a window"* ]]
check "no display says so in one line" 0 $?

out=$(printf 'wait 2\ndump\ngoto rm_home\nwait 1\ndump\n' | "$numbrel" --headless --verbose --script - 2> /dev/null)
check "a piped script" 0 $?
[ "$(printf '%s\n' "$out" | wc -l)" = 2 ] && [[ "$out" == '{"frame":2,'* ]]
check "standard output holds only the dump lines" 0 $?

printf 'wait 1\nfly\n' | "$numbrel" --headless --script - > /dev/null 2> /tmp/numbrel_cli_err.$$
check "a bad line" 2 $?
grep -qx "script:2: unknown command 'fly'" /tmp/numbrel_cli_err.$$; check "a bad line is named" 0 $?
rm -f /tmp/numbrel_cli_err.$$

exit $((failures > 0))
