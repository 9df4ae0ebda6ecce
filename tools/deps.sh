#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing, and turns the compiler
# cache on. Sourced by tools/run and tools/test.
QUENDARA_PACKAGES=(cmake g++ make qt6-base-dev qt6-multimedia-dev libgtest-dev libgl-dev
                   fonts-dejavu-core mold ccache)

quendara_missing_packages() {
  local missing=()
  for p in "${QUENDARA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

quendara_install_deps() {
  local missing
  missing=$(quendara_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "Missing Debian packages: $missing" >&2
      echo "Install them as root: apt-get install $missing" >&2
      exit 1
    fi
  fi
  echo "Installing Debian packages: $missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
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
