#!/bin/sh
# The installed game stands on its own. It is installed into one prefix, copied to another (so the
# program's own path changes) and the first removed; the copy must run from / with nothing from the
# source or build tree, and say in one line that its data is missing when the data folder is gone.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR [CONFIG]
set -eu
cmake=$1 build=$2 source=$3 config=${4:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/bp-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

set -- --install "$build" --prefix "$work/first"
[ -n "$config" ] && set -- "$@" --config "$config"
"$cmake" "$@" >/dev/null || fail "cmake --install failed"
cp -R "$work/first" "$work/moved"
rm -rf "$work/first"
p=$work/moved

for f in bin/blockpuzzle share/applications/blockpuzzle.desktop share/icons/hicolor/scalable/apps/blockpuzzle.svg; do
  [ -f "$p/$f" ] || fail "cmake --install did not put $f in place"
done
diff -r "$source/data" "$p/share/blockpuzzle/data" >/dev/null || fail "the installed data differs from data/"

# No path of the source or build tree in the program. Debug information and the source file names that
# sanitizer and assertion reports carry are not paths the program opens, so they are left out.
command -v objcopy >/dev/null && command -v strings >/dev/null || fail "objcopy and strings (binutils) are needed"
objcopy --strip-debug "$p/bin/blockpuzzle" "$work/stripped"
strings -a "$work/stripped" | grep -F -e "$source" -e "$build" | grep -Ev '\.(c|cc|cpp|h|hpp)$' >"$work/paths" || true
[ ! -s "$work/paths" ] || fail "the installed program holds paths into the source or build tree: $(head -3 "$work/paths")"

# Started from /, with a home of its own so that nothing reaches the developer's saved games.
cd /
HOME=$work/home XDG_DATA_HOME=$work/home/share
export HOME XDG_DATA_HOME
"$p/bin/blockpuzzle" --headless --frames 1 --prefs "$work/p.db" || fail "--headless --frames 1 failed"
[ -f "$work/p.db" ] || fail "the run did not write its store at --prefs"
"$p/bin/blockpuzzle" --headless --screenshot "$work/shot.png" --prefs "$work/p.db" || fail "--screenshot failed"
[ "$(od -An -tx1 -N8 "$work/shot.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the screenshot is not a PNG"

mv "$p/share/blockpuzzle/data" "$work/data-aside"
set +e
out=$("$p/bin/blockpuzzle" --headless --frames 1 --prefs "$work/p.db" 2>&1)
code=$?
set -e
[ "$code" -eq 1 ] || fail "without its data the program exited with $code, not 1: $out"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "without its data the program said more than one line: $out"
case $out in
  *"data folder is missing"*"$p/share/blockpuzzle/data"*) ;;
  *) fail "the missing-data line does not name the installed data folder: $out" ;;
esac
echo "install test: installed copy ran from / in $p; missing data reported as: $out"
