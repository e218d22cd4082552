#!/usr/bin/env bash
# The install of the current build, into a temporary prefix: every library
# built beside the program is installed beside it with nothing unresolved;
# the installed program starts (off-screen) on the sample project with its
# tab bar and the rulers of the first sheet, and no message waits; the
# desktop entry names the installed icon and validates where
# desktop-file-validate is installed.
#   install_test.sh BUILD_DIR SAMPLE_DIR PROBE_LIBRARY
set -euo pipefail
build=$1
sample=$2
probe=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" > "$prefix/install.log" 2>&1 || {
  cat "$prefix/install.log" >&2
  fail "cmake --install failed"
}

# ---- The program and its libraries.
folder=$prefix/lib/kavoview
[ -x "$folder/KavoView" ] || fail "the program is not installed"
[ -x "$prefix/bin/KavoView" ] || fail "there is no command bin/KavoView"
libraries=0
for built in "$build"/bin/lib*.so; do
  name=$(basename "$built")
  [ -f "$folder/$name" ] || fail "$name is not installed beside the program"
  libraries=$((libraries + 1))
done
[ "$libraries" -ge 4 ] || fail "only $libraries libraries built beside the program"
for file in "$folder"/*; do
  if ldd "$file" | grep -q "not found"; then fail "$(basename "$file") needs a library that is not there"; fi
done

# ---- The installed program, started as a user would, in a home of its own.
home=$prefix/home
mkdir -p "$home"
report=$prefix/report.txt
status=0
env HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen KAVOCFG2="$sample/config/" \
  KV_INSTALL_REPORT="$report" LD_PRELOAD="$probe" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$prefix/bin/KavoView" "/PROJECT:$sample/Sample.prg" > "$prefix/program.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || {
  cat "$prefix/program.log" >&2
  fail "the installed program ended with status $status"
}
[ -s "$report" ] || fail "the installed program never waited for input"
if grep -q '^message: ' "$report"; then fail "a message waited for an answer: $(grep '^message: ' "$report")"; fi
tabs=$(grep '^tabs: ' "$report" | tail -n 1 | cut -d' ' -f2)
rulers=$(grep '^rulers: ' "$report" | tail -n 1 | cut -d' ' -f2)
[ "$tabs" -ge 2 ] || fail "the tab bar shows $tabs tabs, not the project's and the sheet's"
[ "$rulers" -ge 2 ] || fail "the sheet window shows $rulers rulers"

# ---- The desktop entry and its icon.
entry=$prefix/share/applications/kavoview.desktop
[ -f "$entry" ] || fail "no desktop entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -n "$icon" ] || fail "the desktop entry names no icon"
icons=0
for png in "$prefix"/share/icons/hicolor/*/apps/"$icon".png; do
  [ -f "$png" ] || continue
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  icons=$((icons + 1))
done
[ "$icons" -ge 1 ] || fail "the icon $icon is not in the hicolor theme"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
fi
echo "install test: $libraries libraries, $tabs tabs, $rulers rulers, $icons icon sizes"
