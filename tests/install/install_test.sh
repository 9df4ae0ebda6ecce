#!/usr/bin/env bash
# Installs the program into a fresh prefix and checks that it lives there as a desktop program
# does: the program and its companion library, the desktop entry and the metadata (both
# validated by their tools), the icon in every size, the licence notices; then starts the
# installed program offscreen with a network game as its starting game and waits for its main
# window to paint, the game's module loaded from beside it.
# install_test.sh <build folder> <source folder>
set -uo pipefail
build=$1
source=$2
work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install"; exit 1; }

id=net.quendara.Quendara
program=$(readlink -f "$prefix/bin/quendara")
[ -x "$program" ] || fail "bin/quendara does not lead to the program"
[ -f "$(dirname "$program")/Quendara.dll" ] || fail "the companion library is not beside the program ($program)"
[ -f "$(dirname "$program")/quendara_audio.so" ] || fail "the sound output is not beside the program"
[ -f "$(dirname "$program")/quendara_netplay.so" ] || fail "the network games are not beside the program"
[ -f "$(dirname "$program")/Background/Custom.jpg" ] || fail "the card table's background is not beside the program"

desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  grep -qx 'Categories=Game;.*' "$desktop" || fail "the desktop entry is not in the Games category"
  grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
else
  fail "no desktop entry"
fi
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
else
  fail "no AppStream metadata"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ -f "$icon" ]; then
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
  else
    fail "no ${size}x${size} icon"
  fi
done

doc=$prefix/share/doc/quendara
[ -f "$doc/NOTICE" ] || fail "no licence notice"
cmp -s "$doc/words/COPYING" "$source/data/words/COPYING" || fail "the word list's licence is not installed as it stands"

# The installed program, started through bin/ with a data folder of its own, paints its window;
# its starting game, Druvo Yamb, comes from the module beside it.
home=$work/home
mkdir -p "$home/runtime" "$home/Documents/Morvathel" && chmod 700 "$home/runtime"
printf '"Quendara","Siga",1\n"Quendara","SGame","Druvo Yamb (Net+)"\n' >"$home/Documents/Morvathel/Quendara.nrz"
HOME=$home XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen QUENDARA_STARTUP_TIMING=1 \
  "$prefix/bin/quendara" >"$work/run.log" 2>&1 &
program_pid=$!
painted=""
for _ in $(seq 1 300); do
  grep -q "first paint" "$work/run.log" && { painted=yes; break; }
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$painted" ] || { cat "$work/run.log" >&2; fail "the installed program showed no window"; }
grep -q " $(dirname "$program")/quendara_netplay.so$" "/proc/$program_pid/maps" 2>/dev/null ||
  { cat "$work/run.log" >&2; fail "the installed program did not open the network games' module"; }

[ "$failures" -eq 0 ] && echo "installed and started from $prefix"
exit $((failures > 0))
