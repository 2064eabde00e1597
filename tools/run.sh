#!/usr/bin/env bash
# Installs what is missing, builds the program it starts (Release, in build/run, without tests or
# benchmarks) and starts the window: the calculator, or with --chart the chart window, given the
# arguments that follow (`tools/run.sh --chart examples/gearbox.lathe`). Without a display it says
# so and runs the headless runner on the design values instead.
set -euo pipefail
cd "$(dirname "$0")/.."

window=app/changegear
if [ "${1:-}" = --chart ]; then
    window=chart_window/changegear-chart
    shift
fi

bash tools/install-deps.sh build
cmake --preset run >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    cmake --build --preset run -j"$(nproc)" --target "$(basename "$window")"
    exec "build/run/$window" "$@"
fi
# The runner, and the drawing module it loads when it prints or draws.
cmake --build --preset run -j"$(nproc)" --target changegear-cli changegear_draw_module
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running the headless runner" \
    "on the design values instead." >&2
exec build/run/cli/changegear-cli
