#!/usr/bin/env sh
# Runs a command with a display: the real one if there is one, else a virtual one.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
