#!/usr/bin/env bash
# Loads every hostile pack of skin_refusal_probe (and the program's own, for comparison) in a
# process of its own and prints case | outcome | time | peak memory. Run by hand on a built native
# tree:   bench/skin/refusal_figures.sh [build/native]
set -euo pipefail
tree=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build/native}
probe=$tree/bench/skin/skin_refusal_probe
packs=$(mktemp -d)
trap 'rm -rf "$packs"' EXIT
"$probe" write "$packs"
printf '%-10s | %-8s | %s\n' case "peak RSS" "outcome, time"
for pack in "$packs"/*.asz; do
  report=$(mktemp)
  line=$(/usr/bin/time -v -o "$report" "$probe" load "$pack")
  peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$report")
  rm -f "$report"
  printf '%-10s | %5d MB | %s\n' "$(basename "$pack" .asz)" $((peak / 1024)) "$line"
done
