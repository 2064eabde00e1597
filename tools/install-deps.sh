#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that are missing for building ("build") or for building
# and testing ("test"). As root it calls apt-get directly, otherwise through sudo.
set -euo pipefail

build_packages=(g++ make cmake pkgconf libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libcups2-dev libgl-dev fonts-ipafont-gothic qt6-translations-l10n libgmp-dev libcairo2-dev
    libpango1.0-dev)
test_packages=(xvfb xauth xdotool xclip x11-utils cups cups-client cups-bsd printer-driver-cups-pdf
    poppler-utils imagemagick locales clang libclang-rt-14-dev desktop-file-utils appstream lintian
    dpkg-dev file jq man-db clang-format shared-mime-info librsvg2-bin libxml2-utils)

case "${1:-build}" in
build) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
*) echo "usage: $0 [build|test]" >&2; exit 64 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
