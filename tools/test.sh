#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Release build with warnings as
# errors (calculation, runner, window, end-to-end), then the AddressSanitizer +
# UndefinedBehaviorSanitizer build of the calculation and the runner.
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
