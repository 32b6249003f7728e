#!/usr/bin/env bash
# Runs atspi_tree.py under a virtual X server of 1600x1000. The system's Python: the bindings
# of libatspi are a Debian package, not a module of another interpreter.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
if ! command -v xvfb-run > /dev/null || ! command -v dbus-daemon > /dev/null ||
    ! command -v xdotool > /dev/null; then
  echo "SKIPPED: xvfb-run, dbus-daemon or xdotool is missing (scripts/install-deps installs them)"
  exit 0
fi
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2> /dev/null; then
  echo "SKIPPED: the AT-SPI client bindings are missing (python3-gi, gir1.2-atspi-2.0)"
  exit 0
fi
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$python" -W ignore::DeprecationWarning \
  "$here/atspi_tree.py" "$1" "$2"
