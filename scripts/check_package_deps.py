#!/usr/bin/python3
"""Checks that a Debian package brings in everything its program uses on a clean machine.

  check_package_deps.py --deb PACKAGE.deb --pid PID --own ROOT [--also FILE...]

Every file that the running process PID has mapped (its shared libraries, the Qt plug-ins it
loaded, the fonts it opened) and every shared library that each --also file needs (ldd), with
the --also files themselves, must belong to an installed Debian package that a clean machine
has (Essential or of priority required) or that the package's Depends bring in, directly or
through the dependencies of those packages. A font file of another package passes when the
dependencies bring some font, which a clean machine's font configuration then chooses. Files
under ROOT (the unpacked package) are the
package's own; files that no package owns (caches) are passed over. Only the package database
of this machine is read (dpkg-query, dpkg -S, dpkg-deb).
"""
import argparse
import os
import re
import subprocess
import sys


def run(args):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          check=False).stdout


def alternatives(field):
    """A Depends field as a list of groups, each a list of package names (alternatives)."""
    groups = []
    for group in field.split(","):
        names = []
        for alt in group.split("|"):
            name = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alt).strip().split(":")[0]
            if name:
                names.append(name)
        if names:
            groups.append(names)
    return groups


def installed_packages():
    fields = "${Package}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}\t${Depends}\t" \
             "${db:Status-Status}\n"
    packages = {}
    provides = {}
    for line in run(["dpkg-query", "-W", "-f", fields]).splitlines():
        parts = line.split("\t")
        if len(parts) != 7 or parts[6] != "installed":
            continue
        name, essential, priority, provided, predepends, depends, _ = parts
        packages[name] = {
            "base": essential == "yes" or priority == "required",
            "depends": alternatives(predepends) + alternatives(depends),
        }
        for group in alternatives(provided):
            for virtual in group:
                provides.setdefault(virtual, set()).add(name)
    return packages, provides


def closure(start_groups, packages, provides):
    """The installed packages that the groups bring in, with their own dependencies."""
    found = set()
    todo = [g for g in start_groups]
    while todo:
        group = todo.pop()
        for name in group:
            for real in ({name} if name in packages else set()) | provides.get(name, set()):
                if real not in found:
                    found.add(real)
                    todo.extend(packages[real]["depends"])
    return found


def owner(path):
    """The package that owns a file, also across the merged /usr; None when none does."""
    candidates = [path]
    if path.startswith("/usr/lib/") or path.startswith("/usr/bin/"):
        candidates.append(path[4:])
    elif path.startswith("/lib/") or path.startswith("/bin/"):
        candidates.append("/usr" + path)
    for candidate in candidates:
        out = run(["dpkg", "-S", candidate])
        for line in out.splitlines():
            if ": " in line and not line.startswith("diversion"):
                return line.split(": ")[0].split(",")[0].split(":")[0].strip()
    return None


def mapped_files(pid):
    files = set()
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        for line in maps:
            parts = line.split(None, 5)
            if len(parts) == 6 and parts[5].startswith("/"):
                path = parts[5].strip()
                if not path.endswith("(deleted)"):
                    files.add(path)
    return files


def needed_libraries(path):
    libs = set()
    for line in run(["ldd", path]).splitlines():
        match = re.search(r"=>\s+(/\S+)", line) or re.match(r"\s*(/\S+)", line)
        if match:
            libs.add(os.path.realpath(match.group(1)))
        elif "not found" in line:
            libs.add("not found: " + line.strip())
    return libs


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--deb", required=True)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--own", required=True)
    parser.add_argument("--also", nargs="*", default=[])
    args = parser.parse_args()

    own = os.path.realpath(args.own) + "/"
    files = {f for f in mapped_files(args.pid) if not os.path.realpath(f).startswith(own)}
    for extra in args.also:
        files.add(os.path.realpath(extra))
        files |= needed_libraries(extra)

    packages, provides = installed_packages()
    depends = run(["dpkg-deb", "-f", args.deb, "Depends"]).strip()
    brought = closure(alternatives(depends), packages, provides)
    base = closure([[n] for n, p in packages.items() if p["base"]], packages, provides)

    font_packages = set()
    for folder in ("/usr/share/fonts/truetype", "/usr/share/fonts/opentype"):
        for line in run(["dpkg", "-S", folder]).splitlines():
            if ": " in line and not line.startswith("diversion"):
                font_packages |= {n.split(":")[0].strip() for n in line.split(": ")[0].split(",")}

    faults = []
    covered = 0
    for path in sorted(files):
        if path.startswith("not found: "):
            faults.append(path)
            continue
        package = owner(path)
        if package is None:
            continue
        if package in brought or package in base:
            covered += 1
        elif path.startswith("/usr/share/fonts/") and font_packages & (brought | base):
            # The font configuration chose a font of this machine; on a clean machine it
            # chooses one that the dependencies bring.
            covered += 1
        else:
            faults.append(f"{path}: package {package} is not among the dependencies")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"Every one of the {covered} files of other packages that the program used comes with "
          f"the package's dependencies or the base system.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
