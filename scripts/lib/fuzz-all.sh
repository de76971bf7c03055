#!/usr/bin/env bash
# Runs every fuzz target of the fuzz tree for a bounded time, starting from its seeds (the
# checkout's, and those the build made). New inputs go to a scratch folder, crashes to
# build/fuzz/artifacts.
set -euo pipefail
source "$(dirname "$0")/env.sh"
seconds=${1:-60}
artifacts=$SUNDREL_BUILD/fuzz/artifacts
mkdir -p "$artifacts"

# What a target needs beyond the others: the longest input it is given (libFuzzer's own choice
# is its longest seed, at least 4 KiB) and how long one input may take. A whole skin needs room
# for a thousand entries or a zip bomb at the unpacked limit, and one input may decode and
# recolour 64 MiB of pictures: about a second under the sanitizers, several on a busy machine
# (libFuzzer counts wall time).
target_flags() {
  case $1 in
    skin) echo -max_len=131072 -timeout=30 ;;
    *) echo -timeout=10 ;;
  esac
}

shopt -s nullglob
for target in "$SUNDREL_BUILD"/fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  scratch=$(mktemp -d)
  seeds=("$SUNDREL_TOP/tests/fuzz/corpus/$name")
  built_seeds=$SUNDREL_BUILD/fuzz/tests/fuzz/seeds/$name
  [ -d "$built_seeds" ] && seeds+=("$built_seeds")
  echo "-- $name"
  read -ra flags <<<"$(target_flags "$name")"
  if ! "$target" -max_total_time="$seconds" "${flags[@]}" -rss_limit_mb=1024 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$name-" "$scratch" "${seeds[@]}" >"$scratch.log" 2>&1; then
    tail -n 60 "$scratch.log"
    rm -rf "$scratch" "$scratch.log"
    echo "fuzzing $name found a fault; the input is in $artifacts"
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|^stat::peak_rss_mb' "$scratch.log" || true
  rm -rf "$scratch" "$scratch.log"
done
