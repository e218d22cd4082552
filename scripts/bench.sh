#!/usr/bin/env bash
# Builds the normal build and runs the benchmarks: the sheet view and the
# sheet loading on generated sheets of 10,000, 100,000 and 1,000,000
# elements (the scaling runs: time and peak memory), the print benchmark,
# and prints their figures as table rows. Ratios are taken in one run each;
# absolute times move with the machine (run it on a quiet one).
# SIZES="10000 100000" limits the sizes; BENCH_PRINT=0 leaves out printing.
set -euo pipefail
cd "$(dirname "$0")/.."

sizes="${SIZES:-10000 100000 1000000}"
export QT_QPA_PLATFORM=offscreen

cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
bin=build/default/bin
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

table() {
  python3 - "$@" <<'PY'
import json, sys
for path in sys.argv[1:]:
    runs = json.load(open(path))["benchmarks"]
    for run in runs:
        if run.get("run_type") != "iteration":
            continue
        keys = [k for k in ("raw_ms", "view_ms", "view_cpu_ms", "raw/view", "read_ms", "load_ms", "read/load",
                            "print_ms", "raw/print", "bands", "primitives", "walked", "pages", "peak_MB")
                if k in run]
        print("| " + run["name"].split("/min_time")[0].split("/iterations")[0] + " | " +
              " | ".join("%s %.4g" % (k, run[k]) for k in keys) + " |")
PY
}

for n in $sizes; do
  "$bin/sheet_load_bench" --large "$n" --benchmark_out="$out/load_$n.json" >/dev/null 2>&1
  "$bin/sheet_view_bench" --large "$n" --benchmark_filter='^Sheet' --benchmark_out="$out/view_$n.json" >/dev/null 2>&1
  table "$out/load_$n.json" "$out/view_$n.json"
done
"$bin/sheet_view_bench" --benchmark_filter='^Sample' --benchmark_out="$out/sample.json" >/dev/null 2>&1
table "$out/sample.json"
if [ "${BENCH_PRINT:-1}" != 0 ]; then
  "$bin/print_bench" --benchmark_out="$out/print.json" >/dev/null 2>&1
  table "$out/print.json"
fi
