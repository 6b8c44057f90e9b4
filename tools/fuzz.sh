#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ (TARVEL_FUZZ on there
# only) and runs each one on a copy of its seed corpus (the repository stays
# as it is), all in parallel.
# Fails when any target reports a crash, a sanitizer error, a leak or a hang.
#   tools/fuzz.sh [seconds per target, default 20] [target name ...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
shift || true

build="$here/build-fuzz"
mkdir -p "$build"
# A build folder first configured with another compiler keeps it; start that
# one afresh with clang.
fresh=()
if [ -f "$build/CMakeCache.txt" ] &&
   ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
  fresh=(--fresh)
fi
# The build's output goes to a log; only a failure shows its end.
log="$build/build.log"
if ! { CC=clang CXX=clang++ cmake "${fresh[@]}" -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DTARVEL_FUZZ=ON -DTARVEL_TESTS=OFF -DTARVEL_BENCHMARKS=OFF &&
       cmake --build "$build" -j"$(nproc)"; } >"$log" 2>&1; then
  echo "fuzz: the clang build failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
fi

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in "$here"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" _fuzz.cpp)"); done
fi

# The targets write their scratch files under TMPDIR; in memory when we can.
parent=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && parent=/dev/shm
scratch="$(mktemp -d -p "$parent" tarvel-fuzz-run-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT

run_one() {
  local name="$1" dir="$scratch/$1"
  mkdir -p "$dir/corpus" "$dir/tmp"
  [ -d "$here/fuzz/corpus/$name" ] && cp -r "$here/fuzz/corpus/$name/." "$dir/corpus/"
  if (cd "$dir" && TMPDIR="$dir/tmp" "$build/${name}_fuzz" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/" corpus >"$dir/log" 2>&1); then
    echo "fuzz $name: $(grep -E '^stat::number_of_executed_units' "$dir/log" | awk '{print $2}') inputs, no report"
  else
    echo "fuzz $name: FAILED" >&2
    tail -n 60 "$dir/log" >&2
    mkdir -p "$build/failures/$name"
    for a in "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*; do
      [ -e "$a" ] || continue
      cp "$a" "$build/failures/$name/"
      echo "input kept in $build/failures/$name/$(basename "$a"):" >&2
      od -A d -c "$a" | head -n 20 >&2
    done
    return 1
  fi
}
export -f run_one
export here build seconds scratch

jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
