#!/usr/bin/env sh
# Runs a command with a display big enough for the largest window the benchmarks open: the
# real one if it is, else a virtual one.
needed_w=3840
needed_h=2160
if [ -n "${DISPLAY:-}" ] && command -v xdpyinfo > /dev/null; then
  size=$(xdpyinfo 2> /dev/null | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p' | head -1)
  if [ -n "$size" ] && [ "${size% *}" -ge $needed_w ] && [ "${size#* }" -ge $needed_h ]; then
    exec "$@"
  fi
fi
exec xvfb-run -a -s "-screen 0 ${needed_w}x${needed_h}x24" "$@"
