#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# changelog_version.sh SOURCE_DIR VERSION
#   The change logs are written by hand, the version lives in CMake: the
#   newest entry of NEWS (and of debian/changelog where there is one) must
#   name VERSION. A Debian revision ("-1") and an epoch ("1:") do not count.
set -euo pipefail
src=$1 version=$2
checked=0
for log in NEWS debian/changelog; do
  [ -f "$src/$log" ] || continue
  newest=$(dpkg-parsechangelog -l "$src/$log" -S Version) || {
    echo "FAIL: $log does not read as a change log" >&2
    exit 1
  }
  upstream=${newest#*:}
  [ "$log" = NEWS ] || upstream=${upstream%-*}
  if [ "$upstream" != "$version" ]; then
    echo "FAIL: the newest entry of $log is $newest; the project's version is $version" >&2
    exit 1
  fi
  echo "$log: newest entry $newest"
  checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || {
  echo "FAIL: no NEWS in $src" >&2
  exit 1
}
