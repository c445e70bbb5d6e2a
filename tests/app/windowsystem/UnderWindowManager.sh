#!/bin/sh
# Runs a test program on the X platform, on a virtual X server with one screen of 1024 x 768,
# under openbox: UnderWindowManager.sh <program> [argument ...]. The program starts once the
# manager has taken the screen; its exit status is this script's.
set -eu
if [ "${KORV_UNDER_WM:-}" != 1 ]; then
  KORV_UNDER_WM=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null || true' EXIT
# A manager that has taken the screen names its check window on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "openbox did not take the screen in 10 s" >&2
    exit 1
  fi
  sleep 0.1
done
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
