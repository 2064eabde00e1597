#!/bin/sh
# report_in_locale.sh LOCALE GOLDEN COMMAND...: runs COMMAND with LANG and LC_ALL set to LOCALE
# and compares its standard output with GOLDEN byte for byte. Exits 77 (skipped) when the
# locale is not installed: tools/test.sh generates them.
locale=$1 golden=$2
shift 2
if [ "$locale" != C ]; then
    wanted=$(printf '%s' "$locale" | sed 's/\.UTF-8$/.utf8/')
    locale -a 2>/dev/null | grep -qix "$wanted" || { echo "locale $locale not installed"; exit 77; }
fi
LANG=$locale LC_ALL=$locale "$@" | cmp - "$golden"
