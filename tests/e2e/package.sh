#!/usr/bin/env bash
# `cpack -G DEB` makes two packages: calctool (the module with its header,
# CMake package and pkg-config file) and calctool-tools (the sample host and
# the script driver), their dependencies found by dpkg-shlibdeps.
#
#   package.sh BUILD_DIR VERSION
set -euo pipefail
BUILD="$1"
VERSION="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.out" 2>&1 ||
  { cat "$WORK/cpack.out" >&2; fail "cpack"; }
MODULE_DEB="$(ls "$WORK"/calctool_"$VERSION"_*.deb)"
TOOLS_DEB="$(ls "$WORK"/calctool-tools_"$VERSION"_*.deb)"

contents() { dpkg-deb -c "$1" | awk '{print $6 ($7 ? " " $7 " " $8 : "")}'; }
has() {  # $1: package, $2: a line of its contents (a path, or "link -> target")
  contents "$1" | grep -qxF "$2" || { contents "$1" >&2; fail "$(basename "$1") lacks $2"; }
}

LIB="$(contents "$MODULE_DEB" | grep -m1 '/libcalctool\.so\.'"$VERSION"'$' | xargs dirname)"
[[ -n "$LIB" ]] || fail "no libcalctool.so.$VERSION in $(basename "$MODULE_DEB")"
has "$MODULE_DEB" "$LIB/libcalctool.so -> libcalctool.so.${VERSION%%.*}"
has "$MODULE_DEB" "$LIB/libcalctool.so.${VERSION%%.*} -> libcalctool.so.$VERSION"
has "$MODULE_DEB" "./usr/include/calctool/calctool.h"
has "$MODULE_DEB" "$LIB/cmake/calctool/calctoolConfig.cmake"
has "$MODULE_DEB" "$LIB/pkgconfig/calctool.pc"
contents "$MODULE_DEB" | grep -q '/bin/' && fail "the module package holds programs"
has "$TOOLS_DEB" "./usr/bin/calctool-demo"
has "$TOOLS_DEB" "./usr/bin/calctool-script"

# The pkg-config file names the package's own prefix.
dpkg-deb --fsys-tarfile "$MODULE_DEB" | tar -xO "$LIB/pkgconfig/calctool.pc" |
  grep -qx 'prefix=/usr' || fail "calctool.pc does not name /usr"

depends() { dpkg-deb -f "$1" Depends; }
for package in libc6 libqt6widgets6 libstdc++6; do
  depends "$MODULE_DEB" | grep -q "\b$package\b" || fail "calctool does not depend on $package"
done
depends "$TOOLS_DEB" | grep -qF "calctool (= $VERSION)" || fail "calctool-tools does not depend on calctool"
echo "packages: ok"
echo "calctool: $(depends "$MODULE_DEB")"
echo "calctool-tools: $(depends "$TOOLS_DEB")"
