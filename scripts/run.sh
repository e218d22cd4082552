#!/usr/bin/env bash
# Installs what is needed, builds, and starts the viewer on the sample project.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: start it on a desktop, or under xvfb-run." >&2
  exit 1
fi
# The sample configuration names the sample folder for projects, sheets and libraries.
export KAVOCFG2="${KAVOCFG2:-$PWD/build/default/sample/config/}"
exec build/default/bin/KavoView "/PROJECT:$PWD/build/default/sample/Sample.prg" "$@"
