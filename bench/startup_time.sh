#!/usr/bin/env bash
# Start-up time of the program: from launch to the main window's first paint, on a display
# (DISPLAY, or a private Xvfb when none is set). Usage: bench/startup_time.sh [program] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/release/bin/quendara}
runs=${2:-5}
xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:97
  sleep 1
fi
home=$(mktemp -d)
log=$(mktemp)
for ((i = 1; i <= runs; i++)); do
  start=$(date +%s%3N)
  HOME=$home QUENDARA_STARTUP_TIMING=1 "$program" 2>"$log" &
  pid=$!
  for _ in $(seq 100); do grep -q "first paint" "$log" && break; sleep 0.05; done
  painted=$(sed -n 's/.*at \([0-9]*\) ms of the epoch.*/\1/p' "$log")
  inside=$(sed -n 's/.*first paint \([0-9]*\) ms after main.*/\1/p' "$log")
  echo "run $i: launch to first paint $((painted - start)) ms (main to first paint $inside ms)"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
rm -rf "$home" "$log"
[ -n "$xvfb_pid" ] && kill "$xvfb_pid"
exit 0
