#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds, then starts the program (run) or runs the tests (test).
set -euo pipefail
mode=${1:-run}
cd "$(dirname "$0")/.."

packages=(g++ cmake make qtbase5-dev fonts-noto-core)
# The tests also build the fuzz target, which needs clang's libFuzzer.
[ "$mode" = test ] && packages+=(clang libclang-rt-14-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
  run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build build -j"$jobs"
    exec ./build/kestrel
    ;;
  test)
    cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DKESTREL_BUILD_BENCH=ON
    cmake --build build-tests -j"$jobs"
    # The suite includes one run of the benchmark (kestrel_bench_runs), which must finish; no time is judged.
    (cd build-tests && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
    # The same tests again under the address and undefined-behaviour sanitizers.
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    cmake --build build-sanitize -j"$jobs"
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
    # The optimised program, as the run command builds it, must start and keep running.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build build -j"$jobs" --target kestrel
    QT_QPA_PLATFORM=offscreen timeout 5 ./build/kestrel || [ $? -eq 124 ]
    CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz
    cmake --build build-fuzz -j"$jobs"
    # A bounded run of each target over its committed corpus; new inputs go to a scratch folder, not into the repo.
    scratch=$(mktemp -d)
    mkdir "$scratch/document" "$scratch/pages"
    ./build-fuzz/fuzz_document -max_total_time=60 -rss_limit_mb=2048 \
      -artifact_prefix="$scratch/" "$scratch/document" fuzz/corpus
    ./build-fuzz/fuzz_pages -max_total_time=60 -rss_limit_mb=2048 -dict=build-fuzz/fuzz_pages.dict \
      -artifact_prefix="$scratch/" "$scratch/pages" fuzz/corpus-pages
    rm -rf "$scratch"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
