#!/usr/bin/env bash
# tremla --list whose reader goes away (`tremla --list | head -1`) ends by SIGPIPE without a
# word: also when it starts with SIGPIPE ignored, as Qt's network code leaves the signal once it
# has made a connection.
#   check-closed-pipe.sh TREMLA FIXTURES_DIR WORK_DIR
set -uo pipefail
tremla=$1 fixtures=$2 work=$3
rm -rf "$work"
mkdir -p "$work/feeds"
# A listing far larger than a pipe holds, so that it is still writing when the reader goes.
cp "$fixtures/sgoggins__usgs-earthquake-analytics__2.5_month.geojson" "$work/feeds/2.5_month.geojson"
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache

failed=0
for ignored in no yes; do
  if [ "$ignored" = yes ]; then
    trap '' PIPE
  fi
  "$tremla" --list --feed-base-url "$work/feeds" --period month 2>"$work/stderr" | head -1 >"$work/first"
  status=${PIPESTATUS[0]}
  if [ "$status" != 141 ]; then
    echo "FAIL: SIGPIPE ignored: $ignored: exit status $status, not 141 (ended by SIGPIPE)"
    failed=1
  fi
  if grep -q "could not be written" "$work/stderr"; then
    echo "FAIL: SIGPIPE ignored: $ignored: it said: $(cat "$work/stderr")"
    failed=1
  fi
  if ! grep -q '^id,time,magnitude' "$work/first"; then
    echo "FAIL: SIGPIPE ignored: $ignored: the reader got no header line"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "closed pipe: ended by SIGPIPE, quietly"
exit "$failed"
