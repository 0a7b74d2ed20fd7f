#!/usr/bin/env bash
# Shows that scripts/tidy fails on what it must find, even when its cache holds the file that it changed: a duplicate
# include, a finding in a header that has no .cpp of its own, a NOLINT taken away from a line of code, an include or a
# macro, a system header that changed, a finding in a C file. And that a fresh clone elsewhere starts warm. It runs the real script in a small project of its own, with a cache of its own; it takes some seconds.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME=$scratch/cache JOBS=1

clean_header='#pragma once
inline int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }  // NOLINT(misc-definitions-in-headers)'
clean_source='#include "probe.h"
#include "probe.h"  // NOLINT(readability-duplicate-include)

#include <vendor.h>

#define TWICE(x) 2 * x  // NOLINT(bugprone-macro-parentheses)

int six() { return twice(thrice(1)); }
int count_of(int items) { return items; }'
clean_vendor='int count_of(int items);'
clean_c='#include <stdlib.h>

int seven(void) {
  const char* value = getenv("SEVEN");
  return value ? atoi(value) : 7;
}'

# checkout DIR: the project's scripts and clang-tidy settings, with a .cpp, the header that it includes, a system header,
# a precompiled header and a C file.
checkout() {
  mkdir -p "$1/src/probe" "$1/tools" "$1/tests" "$1/vendor"
  cp -r "$project/scripts" "$project/.clang-tidy" "$project/CMakePresets.json" "$1/"
  : >"$1/packages.txt"
  cat >"$1/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(probe C CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(probe OBJECT src/probe/probe.cpp src/probe/seven.c)
target_include_directories(probe SYSTEM PRIVATE vendor)
target_precompile_headers(probe PRIVATE $<$<COMPILE_LANGUAGE:CXX>:<vector$<ANGLE-R>>)
END
  printf '%s\n' "$clean_header" >"$1/src/probe/probe.h"
  printf '%s\n' "$clean_source" >"$1/src/probe/probe.cpp"
  printf '%s\n' "$clean_vendor" >"$1/vendor/vendor.h"
  printf '%s\n' "$clean_c" >"$1/src/probe/seven.c"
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
expect "$first" PASSES "3 checked and clean" "clean files, cold"
expect "$first" PASSES "3 from the cache" "the same files again"
checkout "$second"
expect "$second" PASSES "3 from the cache" "a fresh clone at another path"

# Each fault is made in a file whose clean form the cache holds, then mended again.
faults=(
  "src/probe/probe.cpp|readability-duplicate-include|a duplicate include|${clean_source/$'\n'$'\n'/$'\n'#include \"probe.h\"$'\n'$'\n'}"
  "src/probe/probe.cpp|readability-duplicate-include|a NOLINT taken off an include|${clean_source/\"  \/\/ NOLINT(readability-duplicate-include)/\"}"
  "src/probe/probe.cpp|bugprone-macro-parentheses|a NOLINT taken off a macro|${clean_source/x  \/\/ NOLINT(bugprone-macro-parentheses)/x}"
  "src/probe/probe.h|misc-definitions-in-headers|a finding in a header-only file|$clean_header
int four() { return 4; }"
  "src/probe/probe.h|misc-definitions-in-headers|a NOLINT taken away|${clean_header%%  //*}"
  "vendor/vendor.h|readability-inconsistent-declaration-parameter-name|a changed system header|${clean_vendor/items/count}"
  "src/probe/seven.c|bugprone-assignment-in-if-condition|a finding in a C file|${clean_c/  return value ? atoi(value) : 7;/  int seven;
  if ((seven = atoi(value))) return seven;
  return 7;}"
)
for fault in "${faults[@]}"; do
  IFS='|' read -r file check what text <<<"$fault"
  text=${fault#*|*|*|}
  clean=$(<"$second/$file")
  printf '%s\n' "$text" >"$second/$file"
  expect "$second" FAILS "$check" "$what"
  printf '%s\n' "$clean" >"$second/$file"
  expect "$second" PASSES "3 from the cache" "$what, mended"
done

((failures == 0)) && echo "The clang-tidy gate finds what it must."
exit $((failures > 0))
