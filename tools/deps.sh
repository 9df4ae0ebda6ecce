#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Sourced by tools/run and tools/test.
QUENDARA_PACKAGES=(cmake g++ make qt6-base-dev qt6-multimedia-dev libgtest-dev libgl-dev
                   fonts-dejavu-core)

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
