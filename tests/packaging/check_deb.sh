#!/bin/sh
# Builds the .deb with cpack as a user would and checks it as Debian's tools and a desktop would:
# the control fields and declared dependencies, the exact file list, the files unpacked into a
# throwaway root (metainfo, desktop file and icons found where a desktop looks, the runner
# runs), lintian, and that apt can resolve the dependencies for `apt-get install ./the.deb`.
#
#   check_deb.sh CPACK_CONFIG APP_ID CHART_APP_ID VERSION
set -eu
config=$1 id=$2 chart_id=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

cpack --config "$config" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(echo "$work"/changegear_"$version"_*.deb)
[ -f "$deb" ] || fail "no changegear_${version}_*.deb: $(ls "$work")"

[ "$(dpkg-deb -f "$deb" Package)" = changegear ] || fail "wrong Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong Version field"
# The Qt libraries come from dpkg-shlibdeps; the font and Qt's translations are declared by hand
# as nothing links them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$work/depends"
for package in fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libqt6printsupport6 \
    libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qxF "$package" "$work/depends" || fail "Depends lacks $package: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
(cd "$root" && find . ! -type d | sort) >"$work/files"
sort >"$work/expected" <<FILES
./usr/bin/changegear
./usr/bin/changegear-chart
./usr/bin/changegear-cli
./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/changegear/changegear-draw.so
./usr/share/applications/$id.desktop
./usr/share/applications/$chart_id.desktop
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$chart_id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$chart_id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/icons/hicolor/scalable/apps/$chart_id.svg
./usr/share/man/man1/changegear-chart.1.gz
./usr/share/man/man1/changegear-cli.1.gz
./usr/share/man/man1/changegear.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/metainfo/$chart_id.metainfo.xml
./usr/share/mime/packages/$id.xml
FILES
diff -u "$work/expected" "$work/files" >&2 || fail "the package holds other files than expected"

icons=$root/usr/share/icons/hicolor
for app in "$id" "$chart_id"; do
    for size in 16 32; do
        file "$icons/${size}x$size/apps/$app.png" | grep -q "PNG image data, $size x $size," ||
            fail "$size x $size icon: $(file "$icons/${size}x$size/apps/$app.png")"
    done
    file "$icons/scalable/apps/$app.svg" | grep -q "SVG" || fail "scalable icon of $app is not SVG"
    desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop file of $app"
done
appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/tree.log")"
for program in bin/changegear bin/changegear-chart bin/changegear-cli \
    "lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/changegear/changegear-draw.so"; do
    ! ldd "$root/usr/$program" | grep "not found" || fail "$program misses a library"
done
[ "$("$root/usr/bin/changegear-cli" --version)" = "changegear-cli $version" ] ||
    fail "packaged runner: $("$root/usr/bin/changegear-cli" --version)"
# The runner finds the drawing module where the package puts it.
"$root/usr/bin/changegear-cli" chart ba --format svg --output "$work/chart.svg" &&
    grep -q "<svg" "$work/chart.svg" || fail "packaged runner cannot draw a chart"

# Accepted for a local build: no-copyright-file (the project has not chosen its licence yet) and
# no-changelog (release notes are not kept as a Debian changelog). Info tags do not fail.
lintian --fail-on error,warning --suppress-tags no-copyright-file,no-changelog "$deb" \
    >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"

# Resolves Depends against what apt knows (installed packages and the package lists).
apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || fail "apt-get: $(cat "$work/apt.log")"
