#!/usr/bin/env bash
# Tests the NuGet package of a release in DIST (scripts/release writes it): installed by nuget from DIST as a
# local source, it must hold the assembly, its documentation and the three libraries, each built for its platform;
# the whole-file caller and the object layer's tests are built against the installed assembly and run under Mono
# with libzeltragen.so copied from the package's runtimes/linux-x64/native beside them, the way an integrator
# does it, and Mono's own log must show that copy loaded. The caller must write the same bytes as the C++ tests.
# Each library must be the one the release's archive ships, byte for byte.
# Usage: bindings/nuget/test_package.sh DIST VERSION
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: test_package.sh DIST VERSION" >&2; exit 2; }
dist=$(cd "$1" && pwd) version=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

HOME=$work/home nuget install ZeltraGen -Version "$version" -Source "$dist" -OutputDirectory "$work/packages" \
  -NonInteractive >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
package=$work/packages/ZeltraGen.$version
echo "ok: nuget installed ZeltraGen $version from $dist"

# Each file in its place; each library built for its platform (the PE machine or the ELF class).
while read -r file kind; do
  if [[ ! -f "$package/$file" ]]; then
    fail "the package lacks $file"
  elif [[ -n "$kind" ]] && ! file -b "$package/$file" | grep -q "$kind"; then
    fail "$file is $(file -b "$package/$file"), not $kind"
  fi
done <<'FILES'
lib/net45/ZeltraGen.Net.dll Mono/.Net assembly
lib/net45/ZeltraGen.Net.xml XML
lib/net45/ZeltraGen.Net.dll.config
runtimes/win-x86/native/ZeltraGen.dll PE32 executable (DLL).*Intel 80386
runtimes/win-x64/native/ZeltraGen.dll PE32+ executable (DLL).*x86-64
runtimes/linux-x64/native/libzeltragen.so ELF 64-bit LSB shared object, x86-64
LICENSE.txt
LEIAME.md
FILES
# The very libraries the release's archives ship.
while read -r file archive member; do
  if [[ $archive == *.zip ]]; then
    unzip -p "$dist/$archive" "$member" >"$work/shipped"
  else
    tar -xzOf "$dist/$archive" "$member" >"$work/shipped"
  fi
  cmp -s "$work/shipped" "$package/$file" || fail "$file is not $member of $archive"
done <<FILES
runtimes/win-x86/native/ZeltraGen.dll ZeltraGen-$version-windows.zip ZeltraGen-$version/x86/ZeltraGen.dll
runtimes/win-x64/native/ZeltraGen.dll ZeltraGen-$version-windows.zip ZeltraGen-$version/x64/ZeltraGen.dll
runtimes/linux-x64/native/libzeltragen.so ZeltraGen-$version-linux-x86_64.tar.gz ZeltraGen-$version-linux-x86_64/lib/libzeltragen.so
FILES
grep -q '<member name="M:Zeltra.Sessao.RegistroA2(System.String,System.String,System.String,System.String)">' \
  "$package/lib/net45/ZeltraGen.Net.xml" || fail "ZeltraGen.Net.xml does not document Sessao.RegistroA2"
[[ $failed -eq 0 ]] && echo "ok: the package holds the assembly, its documentation and each platform's library," \
  "as the archives ship it"

# The programs, built against the installed assembly, with what an integrator copies beside them.
app=$work/app
mkdir -p "$app"
cp "$package/lib/net45/ZeltraGen.Net.dll" "$package/lib/net45/ZeltraGen.Net.dll.config" \
  "$package/runtimes/linux-x64/native/libzeltragen.so" "$app/"
reference=-r:$package/lib/net45/ZeltraGen.Net.dll
mcs -nologo -warnaserror+ "$reference" -out:"$app/WholeFile.exe" "$root/bindings/tests/WholeFile.cs"
mcs -nologo -warnaserror+ "$reference" -out:"$app/SessaoTest.exe" "$here/SessaoTest.cs"

unset LD_LIBRARY_PATH MONO_PATH
MONO_LOG_LEVEL=debug MONO_LOG_MASK=dll mono "$app/SessaoTest.exe" "$(mkdir -p "$work/sessao" && echo "$work/sessao")" \
  "$version" >"$work/sessao.log" 2>&1 || { grep -v '^Mono: ' "$work/sessao.log"; fail "SessaoTest.exe"; }
grep -v '^Mono: ' "$work/sessao.log" || true
loaded=$(sed -n "s/^Mono: DllImport loaded library '\(.*zeltragen.*\)'\.$/\1/p" "$work/sessao.log" | sort -u)
if [[ "$loaded" == "$app/libzeltragen.so" ]]; then
  echo "ok: Mono loaded the package's libzeltragen.so, copied beside the program"
else
  fail "Mono loaded ${loaded:-no libzeltragen.so}, not $app/libzeltragen.so"
fi
bash "$root/bindings/tests/run_caller.sh" "$root/tests/data/whole_file" "$work/caller" mono "$app/WholeFile.exe" ||
  failed=1
exit $failed
