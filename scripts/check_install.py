#!/usr/bin/python3
"""Checks an installed Korvalinjari: every file in its place and nothing else, the link in bin,
the desktop entry that starts it, the icon that the entry names, and the copyright file and the
changelog where Debian keeps them.

  check_install.py --root DIR --prefix /usr [--program-dir BUILD/bin]
      checks the files under DIR (a DESTDIR, or a package unpacked with dpkg-deb -x) installed
      for the prefix; with --program-dir the shipped data files must have the bytes of that
      build's program folder.
  check_install.py --install BUILD --cmake CMAKE
      installs the build into temporary folders for the prefixes /usr and /opt/korvalinjari
      and checks each (the test of the install rules).
"""
import argparse
import gzip
import os
import stat
import struct
import subprocess
import sys
import tempfile

PROGRAM_DIR = "lib/korvalinjari"
DATA_FILES = [
    "PileStrength.Bin", "SheetPileStrength.Bin", "TANKOLUJ.BIN", "BETONI.BIN", "IRTOTANK.BIN",
    "VxlWPiles.Bin", "VylWPiles.Bin", "ArcelorMittal.Bin", "HoeschZ.Bin", "HoeschU.Bin",
    "Vitkovice.Bin", "Zizhu.Bin", "EmiratesSteel.Bin", "Korvalinjari.PLF",
    "Korvalinjari.TEN", "Korvalinjari.PEN", "readme.txt",
]
ICON_SIZES = [48, 128, 256]
DOC_DIR = "share/doc/korvalinjari"
COPYRIGHT_FORMAT = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def expected_files(prefix):
    """Every file and link of an installation, relative to the root, with its kind."""
    p = prefix.strip("/")
    files = {
        f"{p}/{PROGRAM_DIR}/korvalinjari": "program",
        f"{p}/{PROGRAM_DIR}/libTenholib.so": "library",
        f"{p}/bin/korvalinjari": "link",
        f"{p}/share/applications/korvalinjari.desktop": "desktop",
        f"{p}/share/icons/hicolor/scalable/apps/korvalinjari.svg": "svg",
        f"{p}/{DOC_DIR}/copyright": "copyright",
        f"{p}/{DOC_DIR}/changelog.gz": "changelog",
    }
    for name in DATA_FILES:
        files[f"{p}/{PROGRAM_DIR}/{name}"] = "data"
    for size in ICON_SIZES:
        files[f"{p}/share/icons/hicolor/{size}x{size}/apps/korvalinjari.png"] = f"png{size}"
    return files


def installed_files(root):
    found = set()
    for folder, dirs, files in os.walk(root):
        for name in files + [d for d in dirs if os.path.islink(os.path.join(folder, d))]:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def read_desktop_entry(path):
    entry = {}
    group = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line:
                key, value = line.split("=", 1)
                entry[key] = value
    return entry


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check(root, prefix, program_dir=None):
    """The faults found, as lines of text; none when the installation is sound."""
    faults = []
    want = expected_files(prefix)
    have = installed_files(root)
    for path in sorted(set(want) - have):
        faults.append(f"missing: /{path}")
    for path in sorted(have - set(want)):
        faults.append(f"not expected: /{path}")

    p = prefix.strip("/")
    program = os.path.join(root, p, PROGRAM_DIR, "korvalinjari")
    for rel, kind in sorted(want.items()):
        path = os.path.join(root, rel)
        if rel not in have:
            continue
        if kind == "link":
            if not os.path.islink(path):
                faults.append(f"not a link: /{rel}")
                continue
            target = os.readlink(path)
            if target != f"../{PROGRAM_DIR}/korvalinjari":
                faults.append(f"/{rel} points to {target}")
            if os.path.realpath(path) != os.path.realpath(program):
                faults.append(f"/{rel} does not reach the program")
            continue
        if os.path.islink(path) or not os.path.isfile(path):
            faults.append(f"not a plain file: /{rel}")
            continue
        mode = stat.S_IMODE(os.stat(path).st_mode)
        with open(path, "rb") as f:
            head = f.read(4)
        if kind in ("program", "library"):
            # A shared library is not executable (Debian's rule, which CMake follows here).
            wanted = 0o755 if kind == "program" else 0o644
            if mode != wanted:
                faults.append(f"/{rel} has mode {mode:o}, not {wanted:o}")
            if head != b"\x7fELF":
                faults.append(f"/{rel} is not an ELF file")
            continue
        if mode != 0o644:
            faults.append(f"/{rel} has mode {mode:o}, not 644")
        if kind == "data" and program_dir is not None:
            with open(path, "rb") as f, open(os.path.join(program_dir, os.path.basename(rel)),
                                             "rb") as g:
                if f.read() != g.read():
                    faults.append(f"/{rel} differs from the build's copy")
        if kind.startswith("png"):
            size = int(kind[3:])
            if png_size(path) != (size, size):
                faults.append(f"/{rel} is not a {size} x {size} PNG picture")
        if kind == "copyright":
            with open(path, encoding="utf-8") as f:
                lines = f.read().splitlines()
            # The machine-readable format: its header, then a paragraph for every file.
            if not lines or lines[0] != COPYRIGHT_FORMAT:
                faults.append(f"/{rel} is not in the machine-readable format")
            if "Files: *" not in lines or not any(l.startswith("Copyright: ") for l in lines) \
                    or not any(l.startswith("License: ") for l in lines):
                faults.append(f"/{rel} names no holder and terms for every file")
        if kind == "changelog":
            with open(path, "rb") as f:
                packed = f.read()
            # Compressed as Debian asks: gzip at its best, without the file's name and time.
            if packed[:3] != b"\x1f\x8b\x08" or packed[3] & 0x08 or packed[4:8] != bytes(4) \
                    or packed[8] != 2:
                faults.append(f"/{rel} is not compressed with gzip -9n")
            else:
                text = gzip.decompress(packed).decode("utf-8")
                if not text.startswith("korvalinjari (") or "\n -- " not in text:
                    faults.append(f"/{rel} is not a Debian changelog of korvalinjari")
        if kind == "svg":
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if "<svg" not in text or "</svg>" not in text:
                faults.append(f"/{rel} is not an SVG picture")

    desktop = os.path.join(root, p, "share/applications/korvalinjari.desktop")
    if os.path.isfile(desktop):
        entry = read_desktop_entry(desktop)
        if entry.get("Type") != "Application":
            faults.append("desktop entry: Type is not Application")
        exec_words = entry.get("Exec", "").split()
        wanted = f"/{p}/bin/korvalinjari"
        if not exec_words or exec_words[0] != wanted:
            faults.append(f"desktop entry: Exec is {entry.get('Exec')!r}, not {wanted} %f")
        elif os.path.realpath(os.path.join(root, exec_words[0].lstrip("/"))) != \
                os.path.realpath(program):
            faults.append("desktop entry: Exec does not reach the program")
        if entry.get("Icon") != "korvalinjari":
            faults.append(f"desktop entry: Icon is {entry.get('Icon')!r}, not korvalinjari")
        if not entry.get("Name"):
            faults.append("desktop entry: no Name")
    return faults


def install_and_check(build, cmake):
    faults = []
    with tempfile.TemporaryDirectory(prefix="korv-install-") as temp:
        for prefix in ("/usr", "/opt/korvalinjari"):
            root = os.path.join(temp, prefix.strip("/").replace("/", "-"))
            env = dict(os.environ, DESTDIR=root)
            done = subprocess.run([cmake, "--install", build, "--prefix", prefix], env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if done.returncode != 0:
                faults.append(f"cmake --install --prefix {prefix} failed:\n{done.stdout}")
                continue
            faults += [f"prefix {prefix}: {fault}"
                       for fault in check(root, prefix, os.path.join(build, "bin"))]
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root")
    parser.add_argument("--prefix", default="/usr")
    parser.add_argument("--program-dir")
    parser.add_argument("--install", metavar="BUILD")
    parser.add_argument("--cmake", default="cmake")
    args = parser.parse_args()
    if args.install:
        faults = install_and_check(args.install, args.cmake)
    elif args.root:
        faults = check(args.root, args.prefix, args.program_dir)
    else:
        parser.error("give --root or --install")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("The installation is complete: every file, the link, the desktop entry and its icon.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
