#!/usr/bin/env bash
# Builds the NuGet package ZeltraGen.VERSION.nupkg into OUTDIR: bindings/ZeltraGen.cs compiled by Mono's mcs as
# the library ZeltraGen.Net.dll with its XML documentation, in lib/net45/ with the .config that maps the library's
# name to libzeltragen.so for Mono; the three libraries under runtimes/<platform>/native/; LICENSE.txt and
# LEIAME.md. The managed assembly is not named ZeltraGen.dll: that is the native library's name, and both would
# land in one folder of a Windows program. VERSION is the release's (ZELTRAGEN_VERSION, which the binding states).
# Usage: bindings/nuget/make_package.sh VERSION LINUX_SO WIN32_DLL WIN64_DLL OUTDIR
set -euo pipefail
[[ $# -eq 5 ]] || { echo "usage: make_package.sh VERSION LINUX_SO WIN32_DLL WIN64_DLL OUTDIR" >&2; exit 2; }
version=$1 linux_so=$2 win32_dll=$3 win64_dll=$4 outdir=$5
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
grep -qF "public const string ZELTRAGEN_VERSION = \"$version\";" "$root/bindings/ZeltraGen.cs" ||
  { echo "make_package.sh: bindings/ZeltraGen.cs does not state version $version" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
lib=$stage/lib/net45
mkdir -p "$lib" "$stage"/runtimes/{win-x86,win-x64,linux-x64}/native "$outdir"
mcs -nologo -warnaserror+ -target:library -out:"$lib/ZeltraGen.Net.dll" -doc:"$lib/ZeltraGen.Net.xml" \
  "$root/bindings/ZeltraGen.cs"
cp "$here/ZeltraGen.Net.dll.config" "$lib/"
cp "$win32_dll" "$stage/runtimes/win-x86/native/ZeltraGen.dll"
cp "$win64_dll" "$stage/runtimes/win-x64/native/ZeltraGen.dll"
cp "$linux_so" "$stage/runtimes/linux-x64/native/libzeltragen.so"
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$here/LEIAME.md" "$stage/"
# The package's manifest; nuget pack takes it by its format's extension.
cp "$here/ZeltraGen.package.xml" "$stage/ZeltraGen.nuspec"
# NuGet keeps its caches and settings under HOME; a throwaway one keeps the machine's untouched.
HOME=$stage/home nuget pack "$stage/ZeltraGen.nuspec" -Version "$version" -BasePath "$stage" \
  -OutputDirectory "$outdir" -NoPackageAnalysis -NonInteractive >"$stage/pack.log" 2>&1 ||
  { cat "$stage/pack.log" >&2; exit 1; }
echo "$outdir/ZeltraGen.$version.nupkg"
