#!/usr/bin/env bash
# Runs every fuzz target of the fuzz tree for a bounded time, starting from its seeds (the
# checkout's, and those the build made). New inputs go to a scratch folder, crashes to
# build/fuzz/artifacts.
set -euo pipefail
source "$(dirname "$0")/env.sh"
seconds=${1:-60}
artifacts=$SUNDREL_BUILD/fuzz/artifacts
mkdir -p "$artifacts"

# The longest input a target is given. libFuzzer's own choice is its longest seed, at least
# 4 KiB (0 keeps it); a whole skin needs room for a thousand entries or a pack whose pictures
# outgrow the skin's budget.
max_len() {
  case $1 in
    skin) echo 131072 ;;
    *) echo 0 ;;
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
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len="$(max_len "$name")" \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$scratch" "${seeds[@]}" >"$scratch.log" 2>&1; then
    tail -n 60 "$scratch.log"
    rm -rf "$scratch" "$scratch.log"
    echo "fuzzing $name found a fault; the input is in $artifacts"
    exit 1
  fi
  grep -E '^#[0-9]+ +DONE|^stat::number_of_executed_units|^stat::peak_rss_mb' "$scratch.log" || true
  rm -rf "$scratch" "$scratch.log"
done
