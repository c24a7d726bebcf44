#!/usr/bin/env python3
"""Lists the program's functions that run before the menu is on the screen, for the linker to lay side by side, then the
game's functions that run later while the menu settles and rests, and then the compiled QML of every file.

Usage: tools/bench/startup-order.py BUILD_DIR > cmake/startup-order.txt

It runs `solvira-bench menu` and `solvira-bench resting MainMenu` under callgrind. The kernel maps a program's code in
blocks of 64 KiB around each page that is read; start-up code spread through the whole of it makes all of it resident.
The same holds for read-only data: the compiled QML of scenes not yet opened, laid among the tables of types that
start-up reads, became resident with them, and so did the QML source files with the resources' tables. Laid apart,
only what is read becomes resident. The code that runs at the menu after its first frame (the tree's and the account's
checks, the rest between frames) follows start-up: spread through the program, it made 1 MiB of it resident. The
bench's own code is left out of that part, so that the bench measures the menu as the game lays it.
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path


def executed(profile: Path, program: str) -> list[str]:
    objects, names, seen = {}, {}, {}
    current = called = None
    definition = re.compile(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")
    for line in profile.read_text(errors="replace").splitlines():
        match = definition.match(line)
        if not match:
            continue
        kind, number, name = match.groups()
        if kind in ("ob", "cob"):
            if name:
                objects[number] = name
            if kind == "ob":
                current = called = objects[number]
            else:
                called = objects[number]
            continue
        if name:
            names[number] = name
        if (current if kind == "fn" else called).endswith("/" + program):
            seen.setdefault(names[number], None)
        if kind == "fn":
            called = current
    # Unnamed code and the entry point are of no use to the linker.
    return [name for name in seen if not name.startswith(("0x", "("))]


def defined(program: Path) -> set[str]:
    symbols = subprocess.run(["nm", "--defined-only", str(program)], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    return {line.split()[-1] for line in symbols}


def profiled(bin_dir: Path, arguments: list[str]) -> list[str]:
    """The program's functions that `solvira-bench` runs with these arguments."""
    with tempfile.TemporaryDirectory() as folder:
        profile = Path(folder) / "callgrind.out"
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={profile}",
                        "./solvira-bench", *arguments], cwd=bin_dir, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return executed(profile, "solvira-bench")


# Run by gdb: writes the address of each compiled QML file that the engine loads, after that of `main`.
LOADS_TRACE = """
import gdb
out = open(OUTPUT, "w")
class Loaded(gdb.Breakpoint):
    def stop(self):
        out.write("%d\\n" % int(gdb.parse_and_eval("*(unsigned long*)$rdx")))  # the unit's first field: its data
        out.flush()
        return False
gdb.execute("set breakpoint pending on")
Loaded("QQmlTypeLoader::loadWithCachedUnit")
gdb.execute("starti")
out.write("%d\\n" % int(gdb.parse_and_eval("(long)&main")))
gdb.execute("continue")
"""


def loaded_qml(bin_dir: Path, arguments: list[str]) -> list[str]:
    """The compiled QML files that `solvira-bench` loads with these arguments, in the order of their first load."""
    with tempfile.TemporaryDirectory() as folder:
        trace, output = Path(folder) / "trace.py", Path(folder) / "loads"
        trace.write_text(f"OUTPUT = {str(output)!r}\n" + LOADS_TRACE)
        subprocess.run(["gdb", "-q", "-batch", "-x", str(trace), "--args", "./solvira-bench", *arguments],
                       cwd=bin_dir, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        addresses = [int(line) for line in output.read_text().split()]
    symbols = subprocess.run(["nm", "--defined-only", str(bin_dir / "solvira-bench")], check=True,
                             capture_output=True, text=True).stdout.splitlines()
    names = {int(fields[0], 16): fields[-1] for fields in map(str.split, symbols) if len(fields) == 3}
    main = next(address for address, name in names.items() if name == "main")
    start = addresses[0] - main
    found = (names.get(address - start) for address in addresses[1:])
    return list(dict.fromkeys(name for name in found if name and name.endswith("qmlDataE")))


def compiled_qml(program: Path, first: list[str]) -> list[str]:
    """The compiled QML files in the program: those named first, and the others in the order that the linker would lay
    them anyway."""
    symbols = subprocess.run(["nm", "--defined-only", str(program)], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    units = sorted(line.split() for line in symbols if line.endswith("qmlDataE"))
    return list(dict.fromkeys(first + [name for _, _, name in units]))


def main() -> None:
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bin_dir = Path(sys.argv[1]) / "bin"
    start = profiled(bin_dir, ["menu"])
    game = defined(bin_dir / "solvira")
    first = set(start)
    later = [name for name in profiled(bin_dir, ["resting", "MainMenu"]) if name not in first and name in game]
    # The resources' tables, which every look-up of a resource file reads, lie apart from the files themselves.
    tables = ["_ZL18qt_resource_struct", "_ZL16qt_resource_name"]
    # The compiled QML of the settled menu, then that of the first run's welcome, lie together.
    shown = loaded_qml(bin_dir, ["resting", "MainMenu"]) + loaded_qml(bin_dir, ["menu"])
    print("\n".join(start + later + compiled_qml(bin_dir / "solvira-bench", shown) + tables))


if __name__ == "__main__":
    main()
