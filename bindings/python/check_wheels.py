"""Checks the three wheels of a release in DIST: each is named and tagged for
its platform and carries the module, the library built for that platform
(and no other) byte for byte as the release's archive ships it, the licence
and the Portuguese README, at VERSION.

    python3 check_wheels.py DIST VERSION

No Windows Python runs here, so the Windows wheels are checked by what they
hold; the Linux wheel is also installed and run by test_package.sh."""

import struct
import sys
import tarfile
import zipfile
from pathlib import Path

# platform tag -> (library file, what its header must say, where the release's archive holds it)
PLATFORMS = {
    "linux_x86_64": ("libzeltragen.so", "ELF x86-64", "ZeltraGen-{v}-linux-x86_64/lib/libzeltragen.so"),
    "win32": ("ZeltraGen.dll", "PE i386", "ZeltraGen-{v}/x86/ZeltraGen.dll"),
    "win_amd64": ("ZeltraGen.dll", "PE x86-64", "ZeltraGen-{v}/x64/ZeltraGen.dll"),
}
PE_MACHINES = {0x14C: "i386", 0x8664: "x86-64"}
ELF_MACHINES = {0x3E: "x86-64", 0x03: "i386"}


def binary_kind(data):
    """"PE i386", "ELF x86-64"... from the file's header."""
    if data[:2] == b"MZ":
        offset = struct.unpack_from("<I", data, 0x3C)[0]
        if data[offset:offset + 4] != b"PE\0\0":
            return "MZ without PE"
        return "PE " + PE_MACHINES.get(struct.unpack_from("<H", data, offset + 4)[0], "unknown")
    if data[:4] == b"\x7fELF":
        return "ELF " + ELF_MACHINES.get(struct.unpack_from("<H", data, 18)[0], "unknown")
    return "unknown"


def shipped(dist, version, member):
    """The bytes of member in the release's Windows zip or Linux tarball."""
    if member.startswith(f"ZeltraGen-{version}-linux"):
        with tarfile.open(Path(dist) / f"ZeltraGen-{version}-linux-x86_64.tar.gz") as archive:
            return archive.extractfile(member).read()
    with zipfile.ZipFile(Path(dist) / f"ZeltraGen-{version}-windows.zip") as archive:
        return archive.read(member)


def check(dist, version):
    problems = []
    for platform, (library, kind, member) in PLATFORMS.items():
        before = len(problems)
        path = Path(dist) / f"zeltragen-{version}-py3-none-{platform}.whl"
        if not path.is_file():
            problems.append(f"{path.name} is missing")
            continue
        with zipfile.ZipFile(path) as wheel:
            names = set(wheel.namelist())
            info = f"zeltragen-{version}.dist-info/"
            expected = {"zeltragen/__init__.py", "zeltragen/py.typed", f"zeltragen/{library}", info + "LICENSE",
                        info + "METADATA", info + "WHEEL"}
            problems += [f"{path.name} lacks {name}" for name in sorted(expected - names)]
            others = {n for n in names if n.endswith((".so", ".dll"))} - {f"zeltragen/{library}"}
            problems += [f"{path.name} holds {name}, a library of another platform" for name in sorted(others)]
            if f"zeltragen/{library}" in names:
                data = wheel.read(f"zeltragen/{library}")
                found = binary_kind(data)
                if found != kind:
                    problems.append(f"{path.name}: {library} is {found}, not {kind}")
                member = member.format(v=version)
                if data != shipped(dist, version, member):
                    problems.append(f"{path.name}: {library} is not the archive's {member}")
            if info + "WHEEL" in names:
                tags = wheel.read(info + "WHEEL").decode()
                for line in (f"Tag: py3-none-{platform}", "Root-Is-Purelib: false"):
                    if line not in tags.splitlines():
                        problems.append(f"{path.name}: WHEEL lacks {line!r}")
            if info + "METADATA" in names:
                metadata = wheel.read(info + "METADATA").decode()
                for line in (f"Version: {version}", "License: MIT", "# zeltragen"):
                    if line not in metadata.splitlines():
                        problems.append(f"{path.name}: METADATA lacks {line!r}")
            if "zeltragen/__init__.py" in names:
                module = wheel.read("zeltragen/__init__.py").decode()
                if f'ZELTRAGEN_VERSION = "{version}"' not in module:
                    problems.append(f"{path.name}: the module's ZELTRAGEN_VERSION is not {version}")
        if len(problems) == before:
            print(f"ok: {path.name}: {kind} {library}, tag and contents right")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: check_wheels.py DIST VERSION")
    found = check(*sys.argv[1:])
    for problem in found:
        print("FAIL: " + problem)
    sys.exit(1 if found else 0)
