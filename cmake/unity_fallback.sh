#!/usr/bin/env bash
# Compiler launcher of the targets built in batches (cmake/UnityBatches.cmake):
#   unity_fallback.sh [launcher...] <compiler> <arguments...>
# A batch compiles its files as one program text. When that fails and yet every file of the
# batch compiles on its own (two files of two games that define the same file-local name,
# say), the batch's object is linked from the files' own objects instead and a note says so:
# files that never met before cannot break the build by landing in one batch.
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
# The file the first error names goes first: when that file fails on its own as well, its
# errors are the ones to read, at once.
first=$(sed -n 's/^\([^: ]*\):[0-9]*:[0-9]*: error:.*/\1/p' "$errors" | head -n 1)
for ((m = 1; m < ${#members[@]}; m++)); do
  if [ "${members[m]}" = "$first" ]; then
    members=("$first" "${members[@]:0:m}" "${members[@]:m+1}")
    break
  fi
done
parts=$(mktemp -d)
objects=()
: >"$parts/depend"
for ((m = 0; m < ${#members[@]}; m++)); do
  part=("${args[@]}")
  for ((i = 0; i + 1 < ${#part[@]}; i++)); do
    case "${part[i]}" in
      -c) part[i + 1]=${members[m]} ;;
      -o) part[i + 1]=$parts/$m.o ;;
      -MF) part[i + 1]=$parts/$m.d ;;
    esac
  done
  if ! "${part[@]}"; then
    exit 1  # the file fails on its own too: its own errors are the ones to read
  fi
  objects+=("$parts/$m.o")
  [ -f "$parts/$m.d" ] && cat "$parts/$m.d" >>"$parts/depend"
done
ld -r -o "$object" "${objects[@]}" || exit 1
[ -n "$depfile" ] && cp "$parts/depend" "$depfile"
echo "note: ${source##*/} was built file by file, since its files do not build as one:" \
     "$(grep -m1 'error:' "$errors")" >&2
exit 0
