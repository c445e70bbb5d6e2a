#!/usr/bin/python3
"""Checks that no source folder includes a header of a folder above it.

The program's folders are layered: a folder may include headers of its own folder and of the
folders below it, never of one above it. FOLDERS gives the order once, lowest first (folders of
one rank in a tuple may include each other); a file belongs to the longest listed folder its
path starts with (app/shell/FrMainForm.cpp to app/shell, app/main.cpp to app). Every
quoted #include of every .cpp and .h of these folders is mapped to the folder of the header it
names (ui_<Form>.h to the folder of <Form>.ui); headers that are not the program's own (Qt,
the standard library, gtest) are left alone. A source file of a program folder that lies in no
listed folder (a unit left directly in foundation/) fails as well, so that every unit has its
place in the order.

Usage: scripts/check_dependencies.py [source folder]   (default: the folder above scripts/)
Exit status 0 when every include points down or sideways, 1 otherwise, with one line per fault.
"""

import os
import re
import sys

# Lowest first. The same order as the top CMakeLists.txt adds the folders, with the rooms of
# foundation/ (foundation/CMakeLists.txt) in their own order, and app/ by its folders: one
# library, whose pages and dialogs stand on its controls and whose main window stands on all of
# them; app itself (main.cpp) on the main window.
FOLDERS = [
    "platform/core",
    "foundation/core",
    "foundation/texts",
    "foundation/datafiles",
    "foundation/materials",
    "foundation/products",
    "foundation/model",
    "calculation",
    "platform/ui",
    "editors",
    "graphics",
    "designfile",
    "app/controls",
    "app/dialogs",
    ("app/quantities", "app/results", "app/pilepage"),
    "app/filemenu",
    "app/shell",
    "app",
    "setupsupport",
    "data",
]

# Every listed folder with its rank (folders of one rank share it).
RANK = {
    folder: index
    for index, entry in enumerate(FOLDERS)
    for folder in (entry if isinstance(entry, tuple) else (entry,))
}

# The top folders that hold the program's sources: each source file below them must lie in
# one of FOLDERS.
PROGRAM_ROOTS = sorted({folder.split("/")[0] for folder in RANK})

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".cpp", ".h")


def folder_of(path):
    """The listed folder a path (relative to the source folder, with '/') belongs to, or None."""
    best = None
    for folder in RANK:
        if (path == folder or path.startswith(folder + "/")) and (
            best is None or len(folder) > len(best)
        ):
            best = folder
    return best


def program_files(root):
    """Every .cpp, .h and .ui below the program's top folders, relative to root, with '/'."""
    files = []
    for top in PROGRAM_ROOTS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES + (".ui",)):
                    rel = os.path.relpath(os.path.join(dirpath, name), root)
                    files.append(rel.replace(os.sep, "/"))
    return files


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    files = program_files(root)
    faults = []

    # Where each header lives, by the name an #include gives.
    header_folder = {}
    for path in files:
        folder = folder_of(path)
        if folder is None:
            if path.endswith(SOURCE_SUFFIXES):
                faults.append(f"{path}: lies in no folder of the order (FOLDERS)")
            continue
        name = os.path.basename(path)
        if name.endswith(".ui"):
            name = "ui_" + name[: -len(".ui")] + ".h"
        elif not name.endswith(".h"):
            continue
        if name in header_folder and header_folder[name] != folder:
            faults.append(f"{path}: a header of the same name lies in {header_folder[name]}")
        header_folder.setdefault(name, folder)

    checked = 0
    for path in files:
        folder = folder_of(path)
        if folder is None or not path.endswith(SOURCE_SUFFIXES):
            continue
        checked += 1
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            text = source.read()
        for include in INCLUDE.findall(text):
            if "/" in include:
                target = os.path.normpath(os.path.join(os.path.dirname(path), include))
                target_folder = folder_of(target.replace(os.sep, "/"))
            else:
                target_folder = header_folder.get(include)
            if target_folder is not None and RANK[target_folder] > RANK[folder]:
                faults.append(
                    f"{path}: includes {include} of {target_folder}, above its folder {folder}"
                )

    for fault in faults:
        print(fault)
    if faults:
        order = " < ".join(
            ", ".join(entry) if isinstance(entry, tuple) else entry for entry in FOLDERS
        )
        print(f"Dependency check: {len(faults)} fault(s); the order, lowest first: {order}")
        return 1
    print(f"Dependency check: {checked} files, every include points down or sideways.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
