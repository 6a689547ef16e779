#!/usr/bin/env python3
"""The third-party notices of the release (TERCEIROS.txt) and the check that no shipped binary loads or
carries third-party code without one.

  notices.py write TABLE VERSION OUT   writes the notices: every row of TABLE (release/third_party.tsv) with the
                                       binaries it is in, its Debian copyright file and its licence text
  notices.py check TABLE FOLDER...     reads every program and DLL (PE) and shared object or program (ELF) under
                                       the folders and fails when one loads a library that is neither a system
                                       library nor given to that binary by a row of TABLE, when one matches no
                                       row at all, or when one carries LGPL code linked in (its marker) instead
                                       of loading it
"""

import fnmatch
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

# Libraries every Windows or Linux system has: no notice needed.
WINDOWS_SYSTEM = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll", "ole32.dll",
                  "oleaut32.dll", "shell32.dll", "shlwapi.dll", "advapi32.dll", "msvcrt.dll", "ws2_32.dll",
                  "bcrypt.dll", "crypt32.dll", "version.dll", "winmm.dll", "uxtheme.dll", "ntdll.dll"}
LINUX_SYSTEM = {"libc.so.6", "libm.so.6", "libpthread.so.0", "libdl.so.2", "librt.so.1", "ld-linux-x86-64.so.2"}
# The project's own libraries (LICENSE), which the demonstration program loads.
OWN = {"zeltragen.dll", "impfiscal.dll", "assinador.dll", "libzeltragen.so"}

# Bytes only LGPL code holds: a binary that has them and is not that code's own library has it linked in.
LGPL_MARKERS = {"libgcrypt": (b"error in libgcrypt, file", {"libgcrypt-20.dll", "libgcrypt.so.20"})}


@dataclass
class Component:
    name: str
    licence: str
    copyrights: list
    texts: list
    windows: list
    windows_dlls: list
    linux: list
    linux_libraries: list
    how: str

    def holds(self, binary, elf):
        return any(fnmatch.fnmatch(binary, glob) for glob in (self.linux if elf else self.windows))


def items(column):
    return [] if column == "-" else [item.strip() for item in column.split(",")]


def read_table(path):
    components = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        columns = line.split("\t")
        if len(columns) != 9:
            sys.exit(f"{path}:{number}: {len(columns)} columns, not 9")
        name, licence, copyrights, texts, windows, dlls, linux, libraries, how = columns
        components.append(Component(name, licence, items(copyrights), items(texts), items(windows), items(dlls),
                                    items(linux), items(libraries), how))
    return components


def write(table, version, out):
    components = read_table(table)
    lines = [f"Componentes de terceiros da ZeltraGen {version}", "=" * 60, "",
             "A ZeltraGen é distribuída sob a licença MIT (LICENSE). Os programas e DLLs do pacote levam também",
             "o código de terceiros abaixo, cada um sob a sua licença. O texto de cada licença e os avisos de",
             "direitos autorais vêm dos arquivos que o Debian instala com o pacote de onde o componente foi",
             "tirado. A ZeltraGen.dll em si leva só as bibliotecas de execução do GCC e do MinGW-w64.", ""]
    for c in components:
        lines += [f"- {c.name}: {c.licence}",
                  f"    no Windows: {', '.join(c.windows) or 'nenhum'}",
                  f"    no Linux: {', '.join(c.linux) or 'nenhum'}"]
    printed = {}  # licence text: the component it was printed with
    for c in components:
        lines += ["", "", "=" * 78, c.name, "=" * 78, "", f"Licença: {c.licence}",
                  f"Em (Windows): {', '.join(c.windows) or 'nenhum'}", f"Em (Linux): {', '.join(c.linux) or 'nenhum'}",
                  c.how, ""]
        for copyright in c.copyrights:
            lines += [f"--- {copyright}", ""] + Path(copyright).read_text(encoding="utf-8").splitlines()
        for text in c.texts:
            if text in printed:
                lines += ["", f"--- {text}: o texto está acima, em {printed[text]}."]
                continue
            printed[text] = c.name
            lines += ["", f"--- {text}", ""] + Path(text).read_text(encoding="utf-8").splitlines()
    Path(out).write_text("\n".join(lines) + "\n", encoding="utf-8")


def loaded_libraries(path):
    """(is ELF, libraries the binary loads by name), or None when it is neither a PE nor an ELF binary."""
    head = path.read_bytes()[:4]
    if head == b"\x7fELF":
        out = subprocess.run(["readelf", "-d", str(path)], capture_output=True, text=True, check=True).stdout
        return True, {line.split("[", 1)[1].split("]", 1)[0] for line in out.splitlines() if "(NEEDED)" in line}
    if head[:2] == b"MZ":
        out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(path)], capture_output=True, text=True,
                             check=True).stdout
        return False, {line.split()[-1].lower() for line in out.splitlines() if "DLL Name:" in line}
    return None


def check(table, folders):
    components = read_table(table)
    problems, checked = [], 0
    for folder in folders:
        for path in sorted(Path(folder).rglob("*")):
            if not path.is_file():
                continue
            found = loaded_libraries(path)
            if found is None:
                continue
            checked += 1
            elf, libraries = found
            name = path.name
            rows = [c for c in components if c.holds(name, elf)]
            if not rows:
                problems.append(f"{path}: no row of {table} names it: say what third-party code it holds")
            given = {lib.lower() for c in rows for lib in (c.linux_libraries if elf else c.windows_dlls)}
            system = LINUX_SYSTEM if elf else WINDOWS_SYSTEM
            for library in sorted(libraries):
                if library.lower() not in system | OWN and library.lower() not in given:
                    problems.append(f"{path}: loads {library}, which has no notice for it in {table}")
            data = path.read_bytes()
            for component, (marker, own) in LGPL_MARKERS.items():
                if marker in data and name not in own:
                    problems.append(f"{path}: holds {component} linked in; that LGPL code is to be loaded from "
                                    f"its own library")
    if checked == 0:
        problems.append("no program or library found in " + ", ".join(folders))
    for problem in problems:
        print("notices: " + problem, file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    if len(argv) == 5 and argv[1] == "write":
        write(argv[2], argv[3], argv[4])
        return 0
    if len(argv) >= 4 and argv[1] == "check":
        return check(argv[2], argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
