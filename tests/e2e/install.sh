#!/usr/bin/env bash
# The install as a host author meets it: installed into a staging folder,
# the minimal C host of docs/hosting.md is built out of tree against it
# twice (CMake package, pkg-config) and run against the staged module;
# the Qt host of the guide is built and run; the installed sample host finds its
# module and the installed script driver runs; the module's dynamic symbol
# table holds the four exports only.
#
#   install.sh SOURCE_DIR BUILD_DIR LIBDIR
set -euo pipefail
SOURCE="$1"
BUILD="$2"
LIBDIR="$3"
EXAMPLES="$SOURCE/docs/examples"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
STAGE="$WORK/stage"
export QT_QPA_PLATFORM=offscreen
unset CMAKE_PREFIX_PATH PKG_CONFIG_PATH

fail() { echo "FAIL: $*" >&2; exit 1; }

# The guide shows the example sources as they are (each block follows a
# comment naming its file), so the recipes built here are the guide's.
GUIDE="$SOURCE/docs/hosting.md"
shown=0
while read -r path; do
  awk -v marker="<!-- $path -->" '
    $0 == marker { found = 1; next }
    found && !inside && /^```/ { inside = 1; next }
    inside && /^```$/ { exit }
    inside { print }' "$GUIDE" | diff -u "$SOURCE/$path" - >&2 ||
    fail "the guide's copy of $path differs from the file"
  shown=$((shown + 1))
done < <(sed -n 's/^<!-- \(docs\/examples\/[^ ]*\) -->$/\1/p' "$GUIDE")
[[ $shown -ge 5 ]] || fail "the guide shows $shown example files"

cmake --install "$BUILD" --prefix "$STAGE" >/dev/null
MODULE="$STAGE/$LIBDIR/libcalctool.so"

# The unversioned name hosts load leads to the versioned file, whose
# soname carries the major version.
[[ -L "$MODULE" ]] || fail "$MODULE is not a link"
[[ "$(readlink -f "$MODULE")" == "$(readlink -f "$STAGE/$LIBDIR/libcalctool.so.1")" ]] ||
  fail "libcalctool.so and libcalctool.so.1 differ"
readelf -d "$MODULE" | grep -q 'Library soname: \[libcalctool\.so\.1\]' || fail "soname"

exports="$(nm -D --defined-only --format=posix "$MODULE" | awk '{print $1}' | sort | tr '\n' ' ')"
expected="CALCTOOL_SetCallBack CALCTOOL_SetCallBack2 CALCTOOL_SetCallBack3 CALCTOOL_ShowFunc "
[[ "$exports" == "$expected" ]] || fail "exports are: $exports"

# A sanitizer build's module needs its runtime loaded before it, which no
# host author's build does; the rest is the same as the ordinary build's.
if readelf -d "$MODULE" | grep -q 'NEEDED.*libasan'; then
  echo "skipped after the exports: the module is built with AddressSanitizer"
  exit 77
fi

# Runs a host, answers its console until the window has asked for display
# scaling (the window is up), then ends the host with "q".
run_host() {  # $1: host program
  local out="$WORK/host.out" console="$WORK/console"
  rm -f "$out" "$console"
  mkfifo "$console"
  timeout 60 "$1" <"$console" >"$out" 2>&1 &
  local pid=$!
  exec 3>"$console"
  for _ in $(seq 1 300); do  # up to a minute on a busy machine
    grep -q "display operation 4" "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  echo q >&3
  exec 3>&-
  local status=0
  wait "$pid" || status=$?
  grep -q "display operation 4" "$out" || { cat "$out" >&2; fail "$1: the window never opened"; }
  [[ $status -eq 0 ]] || { cat "$out" >&2; fail "$1 ended with status $status"; }
}

# The C host with the CMake package.
cmake -S "$EXAMPLES/c-host" -B "$WORK/c-cmake" -DCMAKE_PREFIX_PATH="$STAGE" >/dev/null
cmake --build "$WORK/c-cmake" >/dev/null
run_host "$WORK/c-cmake/minimal_host"

# The C host with pkg-config.
mkdir "$WORK/c-make"
PKG_CONFIG_PATH="$STAGE/$LIBDIR/pkgconfig" make -s -C "$WORK/c-make" -f "$EXAMPLES/c-host/Makefile"
run_host "$WORK/c-make/minimal_host"

# Both found the staged module, not some other one.
for host in "$WORK/c-cmake/minimal_host" "$WORK/c-make/minimal_host"; do
  grep -qF "$MODULE" "$host" || fail "$host does not load $MODULE"
done

# The Qt host of the guide builds against the same install, gets the
# window's callbacks on its GUI thread and quits with the window open.
cmake -S "$EXAMPLES/qt-host" -B "$WORK/qt" -DCMAKE_PREFIX_PATH="$STAGE" >/dev/null
cmake --build "$WORK/qt" >/dev/null
status=0
timeout 60 "$WORK/qt/qt_host" 1500 >"$WORK/qt.out" 2>&1 || status=$?
grep -q "display operation 4 on the GUI thread" "$WORK/qt.out" ||
  { cat "$WORK/qt.out" >&2; fail "the Qt host got no callback on its GUI thread"; }
[[ $status -eq 0 ]] || { cat "$WORK/qt.out" >&2; fail "the Qt host ended with status $status"; }

# The installed sample host finds the installed module by itself.
echo q | timeout 60 "$STAGE/bin/calctool-demo" >"$WORK/demo.out" 2>&1 ||
  { cat "$WORK/demo.out" >&2; fail "the installed calctool-demo"; }
# And the installed script driver runs a script.
printf 'open\nexpect title 综合计算\n' | LC_ALL=C.UTF-8 timeout 60 "$STAGE/bin/calctool-script" - \
  >"$WORK/script.out" 2>&1 || { cat "$WORK/script.out" >&2; fail "the installed calctool-script"; }
echo "install, both host builds and the installed programs: ok"
