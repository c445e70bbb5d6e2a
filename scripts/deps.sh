#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by test.sh, run.sh, bench.sh, tsan.sh, package.sh and fuzz.sh.
KORV_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6printsupport6 qt6-translations-l10n fonts-dejavu-core
  libpugixml-dev libcurl4-openssl-dev libssl-dev libpcre2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-xlrd
  poppler-utils
  openssl
)
# The virtual X server and the window manager under which test.sh tries the main window as the
# window system frames it (xprop tells when the manager has taken the screen), and the slanted
# and condensed DejaVu faces: the tests see those and the core faces only (tests/fonts/).
KORV_TEST_PACKAGES=(xvfb xauth openbox x11-utils fonts-dejavu-extra)

# The compiler and runtime of the fuzz programs, installed by fuzz.sh only.
KORV_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# What ./package.sh needs beside the build: dpkg-shlibdeps (the package's Depends) and file (with
# which CPack finds the programs and libraries to give it).
KORV_PACKAGE_TOOLS=(dpkg-dev file)

# korv_install_deps [more packages...]
korv_install_deps() {
  local missing=()
  local pkg
  for pkg in "${KORV_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
      sudo="sudo"
    else
      echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
