#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the suite in the
# normal and in the sanitizer build, the paint tests in the thread
# sanitizer's build, then each fuzz target over its seed corpus and for a
# short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds="${FUZZ_SECONDS:-5}"
# An input that takes a second fails the run: nothing a file holds may freeze
# the program.
fuzz_input_seconds=1

scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen

echo "== normal build"
cmake --preset default
cmake --build --preset default
ctest --preset default

echo "== sanitizer build"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

echo "== thread sanitizer build (the paint tests, whose bands draw on worker threads)"
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan

echo "== fuzz build"
cmake --preset fuzz
cmake --build --preset fuzz
corpus=build/fuzz/corpus
work=build/fuzz/work
shopt -s nullglob
targets=(build/fuzz/bin/*_fuzz)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz targets were built" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  # Pictures reach the size at which their drawing budget matters.
  length=()
  if [ "$name" = painted_sheet ]; then length=(-max_len=5000000); fi
  echo "-- $name: replaying the seed corpus"
  "$target" -runs=0 -timeout="$fuzz_input_seconds" "${length[@]}" "$corpus/$name"
  echo "-- $name: fuzzing for ${fuzz_seconds}s"
  rm -rf "$work/$name" && mkdir -p "$work/$name"
  "$target" -max_total_time="$fuzz_seconds" -timeout="$fuzz_input_seconds" -rss_limit_mb=2048 "${length[@]}" \
    -artifact_prefix="$work/$name-" -print_final_stats=1 "$work/$name" "$corpus/$name" 2>&1 | tail -n 12
  status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    echo "fuzz target $name failed (status $status)" >&2
    exit 1
  fi
done

echo "== all tests passed"
