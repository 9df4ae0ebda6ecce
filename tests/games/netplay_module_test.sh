#!/usr/bin/env bash
# The program as built needs no library of Qt Network, and a start loads none; Corvane Pro and
# Druvo Yamb, each opened as the starting game, come from the network play module beside the
# program, which brings Qt Network in with it. Without the module the two open the placeholder
# window and the program says why, and goes on.
# netplay_module_test.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
program_pid=""
lone=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  rm -rf "$work" "$lone"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
network_libraries='libQt6Network|libgssapi_krb5|libkrb5|libk5crypto|libproxy'

needed=$(readelf --dynamic "$program" | grep NEEDED) || fail "readelf read no NEEDED entries of $program"
if grep -Eq "$network_libraries" <<<"$needed"; then fail "the program needs a network library:"$'\n'"$needed"; fi

# start <program> <title>: the program, started in a fresh data folder with the title as its
# starting game, once its main window has painted; its libraries are then in $work/maps, what it
# said in $work/run.log.
start() {
  local home=$work/home
  rm -rf "$home" && mkdir -p "$home/Documents/Morvathel" "$home/runtime" && chmod 700 "$home/runtime"
  # The card table's smallest size, which the small offscreen screen holds without a box.
  printf '"Quendara","Siga",1\n"Quendara","SGame","%s"\n"Corvane Pro (Net+)","ResolutionP4",0\n' "$2" \
    >"$home/Documents/Morvathel/Quendara.nrz"
  HOME=$home XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen QUENDARA_STARTUP_TIMING=1 \
    "$1" >"$work/run.log" 2>&1 &
  program_pid=$!
  local painted=""
  for _ in $(seq 1 300); do
    grep -q "first paint" "$work/run.log" && { painted=yes; break; }
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  cp "/proc/$program_pid/maps" "$work/maps" 2>/dev/null || : >"$work/maps"
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
  [ -n "$painted" ] || { cat "$work/run.log" >&2; fail "$2: the program showed no window"; return 1; }
}

if start "$program" "Fifteen"; then
  if grep -Eq "$network_libraries|quendara_netplay" "$work/maps"; then
    fail "a start with Fifteen loaded network code:"$'\n'"$(grep -Eo "/[^ ]*($network_libraries|quendara_netplay)[^ ]*" "$work/maps" | sort -u)"
  fi
fi
for title in "Corvane Pro (Net+)" "Druvo Yamb (Net+)"; do
  start "$program" "$title" || continue
  grep -q "quendara_netplay.so" "$work/maps" || fail "$title: the network play module was not loaded"
  grep -q "libQt6Network" "$work/maps" || fail "$title: Qt Network was not loaded"
  if grep -q "network games\|has no window" "$work/run.log"; then fail "$title: $(cat "$work/run.log")"; fi
done

# The program alone in a folder (with the companion library it starts with, and no module).
lone=$(mktemp -d "$(dirname "$program")/../netplay_module_test.XXXXXX")
for file in "$program" "$(dirname "$program")/Quendara.dll"; do
  ln "$file" "$lone/" 2>/dev/null || cp "$file" "$lone/"
done
if start "$lone/$(basename "$program")" "Corvane Pro (Net+)"; then
  said=$(grep -c "quendara: the network games cannot open: .*quendara_netplay.so" "$work/run.log")
  [ "$said" = 1 ] || fail "without the module the program said $said times why:"$'\n'"$(cat "$work/run.log")"
fi

[ "$failures" -eq 0 ] && echo "the network games come from the module"
exit $((failures > 0))
