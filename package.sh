#!/usr/bin/env bash
# Installs what is missing, builds Release (build/package) and makes the Debian package
# build/package/korvalinjari_<version>_amd64.deb with CPack. Then checks it: its control fields
# and contents (dpkg-deb -I, -c), no maintainer script that calls ldconfig, every file in its
# place (scripts/check_install.py), lintian when it is installed (its findings are shown, and an
# error fails the packaging; without lintian the rest still runs), and a start of the unpacked
# program on Qt's offscreen platform: within 30 s its log must show the profile catalogue and
# every standard database read and the main window shown, and every library it loaded must come with the package's
# dependencies (scripts/check_package_deps.py). JOBS sets the number of parallel compile jobs
# (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
korv_install_deps "${KORV_PACKAGE_TOOLS[@]}"

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=OFF -DKORV_SANITIZE=OFF -DKORV_TSAN=OFF
cmake --build "$build" -j "${JOBS:-$(nproc)}"
rm -f "$build"/korvalinjari_*.deb
(cd "$build" && cpack -G DEB)
shopt -s nullglob
debs=("$build"/korvalinjari_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "CPack made no package korvalinjari_<version>_amd64.deb." >&2
  exit 1
fi
deb=${debs[0]}

echo "== dpkg-deb -I $deb"
dpkg-deb -I "$deb"
echo "== dpkg-deb -c $deb"
dpkg-deb -c "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
# The certificates, Qt's translations, and what dpkg-shlibdeps must have found.
for needed in ca-certificates qt6-translations-l10n libqt6widgets6 libcurl4 libpugixml1v5 libpcre2-8-0 libssl3; do
  if ! grep -qE "(^|, )$needed( |,|$)" <<<"$depends"; then
    echo "The package does not depend on $needed: $depends" >&2
    exit 1
  fi
done
# The package runs no maintainer script that calls ldconfig (its library lies in a private
# folder), whether lintian is here to say so or not.
control=$(mktemp -d /tmp/korvalinjari-control.XXXXXX)
dpkg-deb --control "$deb" "$control"
if grep -lw ldconfig "$control"/* 2>/dev/null; then
  echo "A maintainer script of the package calls ldconfig (above)." >&2
  rm -rf "$control"
  exit 1
fi
rm -rf "$control"
# Lintian, when it is installed: its findings are shown, and an error stops the packaging.
if command -v lintian >/dev/null; then
  echo "== lintian"
  if ! lintian --fail-on error "$deb"; then
    echo "lintian found errors in $deb (the lines beginning with E: above)." >&2
    exit 1
  fi
fi

# The package unpacked into a temporary root, checked file by file.
work=$(realpath "$(mktemp -d /tmp/korvalinjari-package.XXXXXX)")
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$work/root"
/usr/bin/python3 scripts/check_install.py --root "$work/root" --prefix /usr \
  --program-dir "$build/bin"

# The unpacked program, started through the link in bin. It runs as a program outside /usr,
# so it keeps its INI file and its log beside itself; its home folder (also its working folder)
# and its registry are temporary ones.
echo "== starting the unpacked program"
program_dir=$work/root/usr/lib/korvalinjari
log=$program_dir/korvalinjari.LOG
mkdir -p "$work/home/Documents"
(cd "$work/home" && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" KORVALINJARI_REGISTRY_DIR="$work/registry" \
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$work/root/usr/bin/korvalinjari" -loglevel:Info >"$work/output.txt" 2>&1) &
pid=$!

# The profile catalogue and the standard database files.
wanted=()
for file in Korvalinjari.PLF PileStrength.Bin SheetPileStrength.Bin TANKOLUJ.BIN BETONI.BIN \
            IRTOTANK.BIN VxlWPiles.Bin VylWPiles.Bin ArcelorMittal.Bin HoeschZ.Bin HoeschU.Bin \
            Vitkovice.Bin Zizhu.Bin EmiratesSteel.Bin; do
  wanted+=("(Info): Database file read ($program_dir/$file)")
done
wanted+=("(Info): Main window shown")
missing=("${wanted[@]}")
for ((tenth = 0; tenth < 300; ++tenth)); do
  if ! kill -0 "$pid" 2>/dev/null; then
    break
  fi
  missing=()
  for line in "${wanted[@]}"; do
    if ! grep -qF "$line" "$log" 2>/dev/null; then
      missing+=("$line")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    break
  fi
  sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" && status=0 || status=$?
  pid=""
  echo "The unpacked program ended by itself (exit status $status)." >&2
  cat "$work/output.txt" "$log" >&2 2>/dev/null || true
  exit 1
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "Within 30 s the program's log did not show:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  cat "$log" >&2 2>/dev/null || true
  exit 1
fi
echo "Its log shows the catalogue and every standard database read, then the main window shown."

# What it loaded, and what it would load on a desktop (the X11 platform plug-in, the plug-in of
# the system's printers), comes with the package's dependencies.
plugins=$(dpkg -L libqt6gui6 libqt6printsupport6 |
          grep -E '/plugins/(platforms/libqxcb|printsupport/libcupsprintersupport)\.so$' || true)
/usr/bin/python3 scripts/check_package_deps.py --deb "$deb" --pid "$pid" --own "$work/root" \
  --also $plugins

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "Package: $deb"
