#!/bin/sh
# Runs a test program on an X server of its own (Xvfb) with a window
# manager (openbox), as on a user's desktop. The first argument is the
# display number to use, or empty for the first free one; the rest is the
# command. Ends with 77, which ctest counts as skipped, where Xvfb or
# openbox is not installed.
set -u
display="$1"
shift
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
  echo "skipped: Xvfb or openbox is not installed (packages xvfb, openbox)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$display" ]; then
  if [ -e "/tmp/.X$display-lock" ]; then
    echo "display :$display is in use" >&2
    exit 1
  fi
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  server=$!
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  server=$!
fi
# Ready once its socket is there (or, picking its own, once it says which).
tries=0
while :; do
  if [ -z "$display" ] && [ -s "$work/display" ]; then display=$(cat "$work/display"); fi
  if [ -n "$display" ] && [ -S "/tmp/.X11-unix/X$display" ]; then break; fi
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    kill "$server" 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
DISPLAY=":$display" openbox >"$work/openbox.log" 2>&1 &
manager=$!
sleep 1
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$manager" "$server" 2>/dev/null
wait "$manager" "$server" 2>/dev/null
exit $status
