#!/usr/bin/env bash
# Shows that scripts/tidy fails on what it must find, even when its cache holds the file that it changed: a duplicate
# include, a finding in a header that has no .cpp of its own, a NOLINT taken away. And that a fresh clone elsewhere
# starts warm. It runs the real script in a small project of its own, with a cache of its own; it takes some seconds.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME=$scratch/cache JOBS=1

clean_header='#pragma once
inline int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }  // NOLINT(misc-definitions-in-headers)'
clean_source='#include "probe.h"

int six() { return twice(thrice(1)); }'

# checkout DIR: the project's scripts and clang-tidy settings, with one .cpp and the header that it includes.
checkout() {
  mkdir -p "$1/src/probe" "$1/tools" "$1/tests"
  cp -r "$project/scripts" "$project/.clang-tidy" "$project/CMakePresets.json" "$1/"
  : >"$1/packages.txt"
  cat >"$1/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(probe CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(probe OBJECT src/probe/probe.cpp)
END
  printf '%s\n' "$clean_header" >"$1/src/probe/probe.h"
  printf '%s\n' "$clean_source" >"$1/src/probe/probe.cpp"
}

failures=0
# expect DIR PASSES|FAILS TEXT WHAT: runs the gate in DIR and checks its status and that its output holds TEXT.
expect() {
  local output status=0
  output=$("$1/scripts/tidy" 2>&1) || status=$?
  if [[ $2 == PASSES && $status != 0 || $2 == FAILS && $status == 0 || $output != *"$3"* ]]; then
    printf 'FAILED: %s: the gate should %s with "%s"; it exited %s:\n%s\n' "$4" "${2,,}" "$3" "$status" "$output"
    failures=$((failures + 1))
  fi
}

first=$scratch/first second=$scratch/second
checkout "$first"
expect "$first" PASSES "1 checked and clean" "a clean file, cold"
expect "$first" PASSES "1 from the cache" "the same file again"
checkout "$second"
expect "$second" PASSES "1 from the cache" "a fresh clone at another path"

# Each fault is made in a file whose clean form the cache holds, then mended again.
faults=(
  "probe.cpp|readability-duplicate-include|a duplicate include|${clean_source/$'\n'$'\n'/$'\n'#include \"probe.h\"$'\n'}"
  "probe.h|misc-definitions-in-headers|a finding in a header-only file|$clean_header
int four() { return 4; }"
  "probe.h|misc-definitions-in-headers|a NOLINT taken away|${clean_header%%  //*}"
)
for fault in "${faults[@]}"; do
  IFS='|' read -r file check what text <<<"$fault"
  text=${fault#*|*|*|}
  clean=$(<"$second/src/probe/$file")
  printf '%s\n' "$text" >"$second/src/probe/$file"
  expect "$second" FAILS "$check" "$what"
  printf '%s\n' "$clean" >"$second/src/probe/$file"
  expect "$second" PASSES "1 from the cache" "$what, mended"
done

((failures == 0)) && echo "The clang-tidy gate finds what it must."
exit $((failures > 0))
