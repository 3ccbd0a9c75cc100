#!/usr/bin/env bash
# Builds the benchmark as the README shows, runs every figure once with the default repetitions, and puts
# its output (the machine, its load average before and after, the table) between the README's two bench
# markers. A run that does not finish leaves the README as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTREL_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j4 --target kestrel_bench >/dev/null
table=$(mktemp)
trap 'rm -f "$table" "$table.readme"' EXIT
QT_QPA_PLATFORM=offscreen build-bench/bench/kestrel_bench "$@" >"$table"
awk -v table="$table" '
  /^<!-- bench output begins -->$/ { print; while ((getline line < table) > 0) print line; skipping = 1; next }
  /^<!-- bench output ends -->$/ { skipping = 0 }
  !skipping { print }' README.md >"$table.readme"
for marker in begins ends; do
  grep -q "^<!-- bench output $marker -->$" "$table.readme" || { echo "README.md lacks the bench markers" >&2; exit 1; }
done
cp "$table.readme" README.md
cat "$table"
