#!/usr/bin/env bash
# Compiler launcher of the targets built in batches (cmake/UnityBatches.cmake):
#   unity_fallback.sh [launcher...] <compiler> <arguments...>
# A batch compiles its files as one program text. When that fails and yet every file of the
# batch compiles on its own (two files of two games that define the same file-local name,
# say), the batch is built again in halves, and each half that fails in halves again, down to
# single files; the batch's object is linked from the parts, and a note names the clash. Files
# that never met before cannot break the build by landing in one batch.
set -uo pipefail

errors=$(mktemp)
trap 'rm -rf "$errors" "${parts:-}"' EXIT
if "$@" 2>"$errors"; then
  cat "$errors" >&2
  exit 0
else
  status=$?
fi

args=("$@")
source="" object="" depfile=""
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  case "${args[i]}" in
    -c) source=${args[i + 1]} ;;
    -o) object=${args[i + 1]} ;;
    -MF) depfile=${args[i + 1]} ;;
  esac
done
case "$source" in
  */unity_batches/*) ;;
  *) cat "$errors" >&2; exit "$status" ;;
esac

# The batch's files, included by their paths in the source tree.
top=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t members < <(sed -n "s|^#include \"\(.*\)\"$|$top/\1|p" "$source")
if ((${#members[@]} < 2)); then
  cat "$errors" >&2
  exit "$status"
fi
parts=$(mktemp -d)
: >"$parts/depend"

# compile <source> <object>: the batch's own command line on another source and object.
compile() {
  local part=("${args[@]}")
  for ((i = 0; i + 1 < ${#part[@]}; i++)); do
    case "${part[i]}" in
      -c) part[i + 1]=$1 ;;
      -o) part[i + 1]=$2 ;;
      -MF) part[i + 1]=$2.d ;;
    esac
  done
  "${part[@]}" || return 1
  # The parts' own sources are passing files: the batch's source stands for them.
  [ -f "$2.d" ] && sed "s|$parts/[ab.]*\.cpp|$source|g" "$2.d" >>"$parts/depend"
  return 0
}

# build <object> <files...>: the files as one, or else each half apart. A single file that
# fails shows its own errors, the ones to read.
build() {
  local object=$1
  shift
  if (($# == 1)); then
    compile "$1" "$object"
    return
  fi
  printf '#include "%s"\n' "$@" >"$object.cpp"
  compile "$object.cpp" "$object" 2>/dev/null && return 0
  local half=$(($# / 2))
  build "$object.a" "${@:1:half}" && build "$object.b" "${@:half+1}" &&
    ld -r -o "$object" "$object.a" "$object.b"
}

half=$((${#members[@]} / 2))
build "$parts/a" "${members[@]:0:half}" && build "$parts/b" "${members[@]:half}" &&
  ld -r -o "$object" "$parts/a" "$parts/b" || exit 1
# One rule for the batch's object, naming what any part read: the build's reader of dependency
# files keeps only the first rule for an object, so parts' rules written one after another
# would leave a change to a later part's files unseen.
if [ -n "$depfile" ]; then
  {
    printf '%s:' "$object"
    tr '\\\n' '  ' <"$parts/depend" | tr -s ' ' '\n' | grep -v -e ':$' -e '^$' | awk '!seen[$0]++' |
      sed 's/^/ /' | tr -d '\n'
    printf '\n'
  } >"$depfile"
fi
echo "note: ${source##*/} was built in parts, since its files do not build as one:" \
     "$(grep -m1 'error:' "$errors")" >&2
exit 0
