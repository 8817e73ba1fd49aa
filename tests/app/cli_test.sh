#!/usr/bin/env bash
# The program's behaviour at its edges: options, exit statuses, what goes where, and hostile
# surroundings (no display, no sound device, full disks, signals).
set -u
numbrel="$1"
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
check() {  # description, expected status, actual status
  if [ "$2" != "$3" ]; then echo "FAIL: $1 (status $3, expected $2)"; failures=$((failures + 1)); fi
}
# description, expected status, expected standard error (exactly), command...
check_run() {
  local what="$1" status="$2" expected="$3"
  shift 3
  local err
  err=$("$@" 2>&1 > /dev/null)
  check "$what" "$status" $?
  [ "$err" = "$expected" ]; check "$what says: $expected (said: ${err:0:300})" 0 $?
}

"$numbrel" --help > /dev/null; check "--help" 0 $?
[ "$("$numbrel" --version)" = "numbrel 1.0.0" ]; check "--version prints the version" 0 $?
"$numbrel" --bogus > /dev/null 2>&1; check "an unknown option" 2 $?

# Without a display, or with one that is not there, SDL must not fall back to drawing nowhere.
# Sound is opened first: with no sound device and no sound server it must write nothing.
mkdir "$scratch/home" "$scratch/tmp"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER
            -u XDG_RUNTIME_DIR -u PULSE_SERVER HOME="$scratch/home" TMPDIR="$scratch/tmp")
check_run "no display" 1 "numbrel: cannot open a window: there is no display" \
  "${no_display[@]}" timeout 20 "$numbrel"
printf 'wait 1\n' > "$scratch/wait.script"
check_run "a scripted window run without a display" 1 \
  "numbrel: cannot open a window: there is no display" \
  "${no_display[@]}" timeout 20 "$numbrel" --script "$scratch/wait.script"
[ -z "$(find "$scratch/home" "$scratch/tmp" -mindepth 1)" ]
check "no sound device: nothing written in the home folder or the temporary folder" 0 $?
err=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:8317 timeout 20 "$numbrel" 2>&1 > /dev/null)
check "a display that is not there" 1 $?
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [[ "$err" == "numbrel: cannot open a window: "* ]]
check "a display that is not there: one line (said: $err)" 0 $?

out=$(printf 'wait 2\ndump\ngoto rm_home\nwait 1\ndump\n' | "$numbrel" --headless --verbose --script - 2> /dev/null)
check "a piped script" 0 $?
[ "$(printf '%s\n' "$out" | wc -l)" = 2 ] && [[ "$out" == '{"frame":2,'* ]]
check "standard output holds only the dump lines" 0 $?

# Surrendered at once: player 1 to move gives the match to player 2.
err=$(printf 'goto rm_game\nwait 1\nclick 770 28\nwait 12\nclick 400 250\nwait 12\nclick 400 225\nwait 1\n' |
  "$numbrel" --headless --verbose --script - 2>&1 > /dev/null)
grep -qx "sound: none" <<< "$err" && grep -qx "screen rm_start" <<< "$err" &&
  grep -qx "screen rm_game" <<< "$err" && grep -q "^result: .*(frame 1)$" <<< "$err"
check "--verbose says the sound device, each screen entered and the result (said: $err)" 0 $?

check_run "a bad line" 2 "script:2: unknown command 'fly'" \
  sh -c "printf 'wait 1\nfly\n' | '$numbrel' --headless --script -"
check_run "a folder as the script" 2 "numbrel: cannot read the script '$scratch'" \
  "$numbrel" --headless --script "$scratch"
check_run "a script without an end of line" 2 "script:1: a line is longer than 65536 bytes" \
  "$numbrel" --headless --script /dev/zero
check_run "a missing script" 2 "numbrel: cannot read the script '$scratch/none'" \
  "$numbrel" --headless --script "$scratch/none"

# Output that cannot be written is an error, not a silent success.
check_run "dumps to a full disk" 1 "script:2: cannot write the dump" \
  sh -c "printf 'wait 1\ndump\n' | '$numbrel' --headless --script - > /dev/full"
check_run "dumps to a closed standard output" 1 "script:2: cannot write the dump" \
  sh -c "printf 'wait 1\ndump\n' | '$numbrel' --headless --script - >&-"
check_run "help to a full disk" 1 "numbrel: cannot write to standard output" \
  sh -c "'$numbrel' --help > /dev/full"
check_run "a recording on a full disk" 1 "numbrel: cannot write '/dev/full'" \
  "${no_display[@]}" "$numbrel" --record /dev/full

# Pipes: a reader that has gone, or none at all, is output that cannot be written, reported at
# once, neither an end without a word nor a wait for ever.
mkfifo "$scratch/fifo"
check_run "dumps into a pipe whose reader has gone" 1 "script:2: cannot write the dump" \
  bash -c "(sleep 1; printf 'wait 1\ndump\n') | '$numbrel' --headless --script - | true
           exit \${PIPESTATUS[1]}"
check_run "a recording into a pipe nobody reads" 1 \
  "numbrel: cannot write '$scratch/fifo': nobody reads the pipe" \
  "${no_display[@]}" timeout 10 "$numbrel" --record "$scratch/fifo"
check_run "a recording into a pipe whose reader has gone" 1 \
  "numbrel: cannot write '/dev/fd/4': nobody reads the pipe" \
  bash -c "exec 3<> '$scratch/fifo' 4> '$scratch/fifo' 3<&-
           exec ${no_display[*]} timeout 10 '$numbrel' --record /dev/fd/4"

# Kept files: a headless run keeps nothing in HOME, with Remember on or not, unless --data-dir
# names a folder; there a bad file is one line and the run goes on.
mkdir "$scratch/keeping"
remember_on='wait 1\nset remember 1\nset snd 0\nwait 1\n'
printf "$remember_on" |
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$scratch/keeping" "$numbrel" --headless --script -
check "a headless run with Remember on" 0 $?
[ -z "$(find "$scratch/keeping" -mindepth 1)" ]
check "a headless run keeps nothing in HOME" 0 $?
printf "$remember_on" | "$numbrel" --headless --script - --data-dir "$scratch/kept"
[ "$(printf 'wait 1\ndump\n' | "$numbrel" --headless --script - --data-dir="$scratch/kept" |
     grep -o '"snd":[01]')" = '"snd":0' ]
check "--data-dir keeps the settings for the next run" 0 $?
printf 'numbrel settings 1\nsnd 7\nend\n' > "$scratch/kept/settings"
check_run "a bad kept file" 0 \
  "numbrel: $scratch/kept/settings is refused: 'snd' has a value it cannot hold; using the defaults" \
  sh -c "printf 'wait 1\n' | '$numbrel' --headless --script - --data-dir '$scratch/kept'"
err=$("$numbrel" --data-dir= 2>&1 > /dev/null)
check "an empty --data-dir" 2 $?
[ "$(head -1 <<< "$err")" = "numbrel: --data-dir needs a folder" ]
check "an empty --data-dir says so (said: ${err:0:100})" 0 $?

# In a window, a script stopped by a signal is not a finished one.
if command -v xvfb-run > /dev/null; then
  # The signal is sent once the window is up (the first dump is out).
  cat > "$scratch/term.sh" << END
"$numbrel" --script <(printf 'wait 1\\ndump\\nwait 100000\\n') > "$scratch/term.out" \\
  2> "$scratch/term.err" & pid=\$!
for i in \$(seq 300); do [ -s "$scratch/term.out" ] && break; sleep 0.1; done
kill -TERM \$pid; wait \$pid
END
  timeout 60 xvfb-run -a bash "$scratch/term.sh"
  check "a scripted window run stopped by SIGTERM" 1 $?
  [ "$(cat "$scratch/term.err")" = "numbrel: stopped before the end of the script" ]
  check "a stopped window run says so (said: $(cat "$scratch/term.err"))" 0 $?
  # Stopped while it waits for the next line of a pipe: seen at once, not when a line comes.
  cat > "$scratch/idle.sh" << END
"$numbrel" --script <(printf 'wait 1\\ndump\\n'; sleep 30) > "$scratch/idle.out" \\
  2> "$scratch/idle.err" & pid=\$!
for i in \$(seq 300); do [ -s "$scratch/idle.out" ] && break; sleep 0.1; done
sleep 0.5; kill -TERM \$pid; start=\$(date +%s); wait \$pid; status=\$?
[ \$((\$(date +%s) - start)) -lt 10 ] || exit 3
exit \$status
END
  timeout 60 xvfb-run -a bash "$scratch/idle.sh"
  check "a window run stopped while it waits for a piped line" 1 $?
  [ "$(cat "$scratch/idle.err")" = "numbrel: stopped before the end of the script" ]
  check "a window run stopped while waiting says so (said: $(cat "$scratch/idle.err"))" 0 $?
else
  echo "SKIP: no xvfb-run, so no window run stopped by a signal"
fi

exit $((failures > 0))
