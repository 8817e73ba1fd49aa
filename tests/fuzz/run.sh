#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each for SECONDS from
# its seeds in the repository. What a run finds is added to CORPUS_DIR/TARGET when one is given
# (so long runs build on each other), and otherwise dropped afterwards. Exits 77 (a skipped
# test) where clang or libFuzzer is missing.
# Usage: tests/fuzz/run.sh SOURCE_DIR FUZZ_BUILD_DIR SECONDS [CORPUS_DIR]
set -uo pipefail
source_dir="$1" build="$2" seconds="$3"
kept="${4:-}"
here="$source_dir/tests/fuzz"
fuzzers=(script set settings scores pdn match)

if ! command -v clang++ > /dev/null; then
  echo "fuzz: skipped, clang++ is not installed"
  exit 77
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2> /dev/null; then
  echo "fuzz: skipped, clang has no libFuzzer"
  exit 77
fi

mkdir -p "$build"
# One build at a time: the normal and the sanitizer builds' tests share this folder.
# The runs may overlap; libFuzzer only adds files to a corpus.
exec 9> "$build/.lock"
flock 9
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DNUMBREL_FUZZ=ON > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
fi
cmake --build "$build" --target "${fuzzers[@]/%/_fuzzer}" > "$build/build.log" 2>&1 ||
  { tail -40 "$build/build.log"; exit 1; }
exec 9>&-

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for f in "${fuzzers[@]}"; do
  corpus="${kept:-$scratch}/$f"
  log="$build/$f.$$.log"  # one for each run, as runs may overlap
  mkdir -p "$corpus" "$build/crashes"
  # New finds go to the first folder; the repository's seeds are only read.
  "$build/tests/fuzz/${f}_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -dict="$here/$f.dict" -artifact_prefix="$build/crashes/$f-" -print_final_stats=1 \
    "$corpus" "$here/corpus/$f" > "$log" 2>&1
  result=$?
  echo "fuzz $f: $(grep -E '^(stat::number_of_executed_units|Done)' "$log" | tr '\n' ' ')"
  if [ $result -ne 0 ]; then
    echo "fuzz $f FAILED (status $result); the input is kept in $build/crashes/:"
    grep -E -A30 'ERROR|fuzz fault|Test unit written|deadly signal' "$log" | head -60
    status=1
  else
    rm -f "$log"
  fi
done
exit $status
