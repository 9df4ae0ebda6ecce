#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing, and turns the compiler
# cache on. Sourced by tools/run and tools/test.
QUENDARA_PACKAGES=(cmake g++ make qt6-base-dev qt6-multimedia-dev libgtest-dev libgl-dev
                   fonts-dejavu-core mold ccache)
# The sanitizer build of tools/test compiles with Clang: at the build's -O0 with the sanitizers
# it compiles the pack in under half of g++'s processor time. Its sanitizer runtimes are a
# package of their own, and llvm-19 brings the symbolizer that turns the sanitizers' reports
# into files and lines (and that leak suppressions by function name need); the rest of what
# clang-19 recommends is not needed.
# The install test validates the desktop entry and the AppStream metadata with their own tools.
QUENDARA_TEST_PACKAGES=(clang-19 libclang-rt-19-dev llvm-19 desktop-file-utils appstream)
QUENDARA_TEST_CXX=clang++-19

quendara_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

# quendara_install_deps [test]: the packages of every build, and with "test" those of the
# sanitizer build too.
quendara_install_deps() {
  local missing extra=""
  missing=$(quendara_missing_packages "${QUENDARA_PACKAGES[@]}")
  [ "${1:-}" = test ] && extra=$(quendara_missing_packages "${QUENDARA_TEST_PACKAGES[@]}")
  [ -z "$missing$extra" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "Missing Debian packages: $missing $extra" >&2
      echo "Install them as root: apt-get install $missing $extra" >&2
      exit 1
    fi
  fi
  echo "Installing Debian packages: $missing $extra"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  [ -z "$missing" ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
  # shellcheck disable=SC2086
  [ -z "$extra" ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $extra
}

# The compiler of the sanitizer build: the caller's CXX, else Clang where it is installed,
# else the system's c++.
quendara_test_cxx() {
  if [ -n "${CXX:-}" ]; then
    echo "$CXX"
  elif command -v "$QUENDARA_TEST_CXX" >/dev/null 2>&1; then
    command -v "$QUENDARA_TEST_CXX"
  else
    command -v c++
  fi
}

# quendara_configure_test_build <top> <build>: the sanitizer build that tools/test runs.
quendara_configure_test_build() {
  local cxx cached
  cxx=$(quendara_test_cxx)
  # When a build's compiler changes, CMake empties its cache and configures again without the
  # settings given here: a build made with another compiler starts afresh instead.
  cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$2/CMakeCache.txt" 2>/dev/null || true)
  if [ -n "$cached" ] && [ "$(command -v "$cached" || echo "$cached")" != "$(command -v "$cxx" || echo "$cxx")" ]; then
    rm -rf "$2/CMakeCache.txt" "$2/CMakeFiles"
  fi
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Debug -DQUENDARA_SANITIZE=ON -DQUENDARA_DEV_BUILD=OFF \
    -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
}

# Builds through ccache. What the caller's environment chose stays: a launcher of its own (or
# an empty one, for none), its cache folder and base folder, CCACHE_DISABLE=1 for a cold build.
quendara_use_ccache() {
  local top=$1
  command -v ccache >/dev/null 2>&1 && [ -z "${CCACHE_DISABLE:-}" ] || return 0
  if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER+set}" ]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  fi
  # Paths below the source folder hash alike from any clone of it.
  [ -n "$(ccache -k base_dir 2>/dev/null)" ] || export CCACHE_BASEDIR=$top
  # Files compiled on a precompiled header are cached only with these allowances.
  local sloppiness
  sloppiness=$(ccache -k sloppiness 2>/dev/null || true)
  case "$sloppiness" in
    *pch_defines*time_macros* | *time_macros*pch_defines*) ;;
    *) export CCACHE_SLOPPINESS="${sloppiness:+$sloppiness,}pch_defines,time_macros,include_file_mtime,include_file_ctime" ;;
  esac
}

# quendara_build_release <top>: the Release build of tools/run and tools/install, in build/release.
quendara_build_release() {
  quendara_install_deps
  quendara_use_ccache "$1"
  cmake -S "$1" -B "$1/build/release" -DCMAKE_BUILD_TYPE=Release -DQUENDARA_TESTS=OFF >/dev/null
  cmake --build "$1/build/release" -j"$(nproc)"
}
