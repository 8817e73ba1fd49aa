#!/usr/bin/env sh
# Runs a command with a display: the real one if there is one, else a virtual one big
# enough for the largest window the benchmarks open.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 3840x2160x24" "$@"
