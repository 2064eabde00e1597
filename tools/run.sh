#!/usr/bin/env bash
# Installs what is missing, builds the Release preset and starts the window. Without a display
# it says so and runs the headless runner on the design values instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh build
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/default/app/changegear
fi
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running the headless runner" \
    "on the design values instead." >&2
exec build/default/cli/changegear-cli
