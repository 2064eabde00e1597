#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Release build with warnings as
# errors (calculation, runner, window, end-to-end), then the AddressSanitizer +
# UndefinedBehaviorSanitizer build of all but the end-to-end test (the window on the offscreen
# platform), then a short run (15 seconds) of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh test

# Locales with a decimal comma, for the tests that show the locale changes nothing.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
for locale in de_DE fr_FR ja_JP; do
    locale -a 2>/dev/null | grep -qix "$locale.utf8" ||
        "${as_root[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done

jobs=$(nproc)
for preset in ci asan; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done

# Each fuzz target for a bounded time, starting from the seed corpus (copied, so the repository
# stays as it is). A failing input is kept in build/fuzz/artifacts; once fixed it belongs in
# fuzz/regressions/TARGET/, which the test suite replays.
echo "=== fuzz ==="
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
fuzz_work=build/fuzz/work
rm -rf "$fuzz_work" && mkdir -p "$fuzz_work" build/fuzz/artifacts
failed=()
mapfile -t targets < <(grep -E '^[a-z]' fuzz/targets.txt)
for entry in "${targets[@]}"; do
    read -r target dictionary <<<"$entry"
    mkdir -p "$fuzz_work/$target"
    cp fuzz/corpus/$target/* "$fuzz_work/$target/"
    if [ -d fuzz/regressions/$target ]; then
        cp fuzz/regressions/$target/* "$fuzz_work/$target/"
    fi
    options=()
    [ -z "$dictionary" ] || options=(-dict="fuzz/$dictionary")
    echo "--- $target"
    status=0
    build/fuzz/fuzz/${target}_fuzz -max_total_time=15 -timeout=10 -rss_limit_mb=2048 \
        "${options[@]}" -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" \
        "$fuzz_work/$target" >"$fuzz_work/$target.log" 2>&1 || status=$?
    grep -E "^stat::(number_of_executed_units|average_exec_per_sec)" "$fuzz_work/$target.log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$fuzz_work/$target.log"
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets failed: ${failed[*]}" >&2
    exit 1
fi
