#!/usr/bin/env bash
# Screenshots of the program in every screen mode under Xvfb, for looking at by hand:
#   tools/screen_mode_shots.sh <program> <out-folder> [WxH ...]
set -euo pipefail
program=$1 out=$2; shift 2
sizes=("${@:-1280x800}")
mkdir -p "$out"
home=$(mktemp -d)
store="$home/Documents/Morvathel/Quendara.nrz"
mkdir -p "$(dirname "$store")"
display=:97
for size in "${sizes[@]}"; do
  Xvfb $display -screen 0 "${size}x24" >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  for mode in 0 1 2 3 4 5 6 7; do
    printf '"Quendara","Siga",1\r\n"Quendara","SGame","Mahjong"\r\n"Quendara","FullScreenP5",%d\r\n' "$mode" >"$store"
    HOME=$home DISPLAY=$display "$program" >/dev/null 2>&1 &
    pid=$!
    sleep 2
    DISPLAY=$display import -window root "$out/mode${mode}_${size}.png"
    kill $pid; wait $pid 2>/dev/null || true
  done
  kill $xvfb; wait $xvfb 2>/dev/null || true
done
rm -rf "$home"
