#!/usr/bin/env bash
# The cost of a cold tools/test: a fresh clone, the compiler cache off, two cores.
# Usage: bench/cold_test.sh <new folder> [commit]
# Clones the commit (HEAD by default) into the folder, runs tools/test there under
# `taskset -c 0,1` and prints the wall time and the processor time of the build and of the
# test run. QUENDARA_BENCH_CPUS=<list> pins to other cores; QUENDARA_UNIT_LOG=<file> logs
# every compile and link with its own times ("user sys wall peak-KB output").
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: bench/cold_test.sh <new folder> [commit]}
rev=${2:-HEAD}
cpus=${QUENDARA_BENCH_CPUS:-0,1}
if [ -e "$dir" ]; then
  echo "$dir exists already: give a folder that does not" >&2
  exit 1
fi
sha=$(git -C "$top" rev-parse --verify "$rev^{commit}")
git clone --quiet --no-checkout "$top" "$dir"
git -C "$dir" checkout --quiet --detach "$sha"
dir=$(cd "$dir" && pwd)

# Cold: no compiler cache, whatever the caller's environment sets up.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export CCACHE_DISABLE=1
if [ -n "${QUENDARA_UNIT_LOG:-}" ]; then
  : >"$QUENDARA_UNIT_LOG"
  # The compiler that commit's tools/test chooses, installed first where it is missing.
  source "$dir/tools/deps.sh"
  if declare -F quendara_test_cxx >/dev/null; then
    quendara_install_deps test
    cxx=$(quendara_test_cxx)
  else
    cxx=$(command -v c++)
  fi
  wrapper="$dir/.bench-cxx"
  cat >"$wrapper" <<EOF
#!/usr/bin/env bash
out=""; prev=""
for a in "\$@"; do [ "\$prev" = "-o" ] && out="\$a"; prev="\$a"; done
exec /usr/bin/time -a -o "$QUENDARA_UNIT_LOG" -f "%U %S %e %M \$out" $cxx "\$@"
EOF
  chmod +x "$wrapper"
  export CXX="$wrapper"
fi

times="$dir/.bench-times"
log="$dir/.bench-log"
: >"$times"
# The build alone: `ctest -N` only lists the tests. Then the tests, on a build with nothing
# left to do.
run() {
  local phase=$1; shift
  if ! /usr/bin/time -a -o "$times" -f "$phase %e %U %S" taskset -c "$cpus" "$@" >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "$phase failed; the whole log is $log" >&2
    exit 1
  fi
}
echo "Cold tools/test of $(git -C "$dir" log -1 --format='%h %s' | cut -c1-60) on cores $cpus"
run build "$dir/tools/test" -N
run tests "$dir/tools/test"

awk '{ print; w += $2; u += $3; s += $4 } END { print "total", w, u, s }' "$times" |
  while read -r phase wall user sys; do
    awk -v p="$phase" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
      printf "%-6s wall %6.1f min, processor %6.1f min (user %6.1f, sys %6.1f)\n",
             p ":", w / 60, (u + s) / 60, u / 60, s / 60 }'
  done
grep -E "tests passed|Total Tests" "$log" | tail -n 2
