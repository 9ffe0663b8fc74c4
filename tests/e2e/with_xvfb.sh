#!/usr/bin/env bash
# Runs a command against an X server of its own, on Qt's xcb platform. Xvfb
# picks a free display number itself, so that tests running side by side
# never race for one.
#
#   with_xvfb.sh COMMAND [ARG...]
set -euo pipefail
WORK="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 1 100); do  # up to 10 s on a busy machine
  [[ -s "$WORK/display" ]] && break
  if ! kill -0 "$XVFB_PID" 2>/dev/null; then
    cat "$WORK/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(head -1 "$WORK/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
