#!/usr/bin/env bash
# Checks the Debian package that `make package` built in BUILD_DIR: the files
# a desktop program needs are in it and its dependencies name the run-time
# packages. Prints the package's size and contents.
#   scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
shopt -s nullglob
debs=("$build"/penvesta-chinese_*.deb)
if ((${#debs[@]} != 1)); then
  echo "check-package: expected one penvesta-chinese_*.deb in $build, found ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}
id=org.penvesta.chinese
failed=0
fail() { echo "check-package: $*" >&2; failed=1; }

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
for path in \
  /usr/bin/penvesta-chinese \
  /usr/share/penvesta-chinese/chars.dat \
  /usr/share/penvesta-chinese/tchars.dat \
  /usr/share/penvesta-chinese/rref.dat \
  /usr/share/penvesta-chinese/ag.dll \
  /usr/share/penvesta-chinese/picmain.dll \
  /usr/share/penvesta-chinese/res/0.wav \
  /usr/share/penvesta-chinese/help/help.htm \
  /usr/share/penvesta-chinese/licenses/ARPHICPL.TXT \
  /usr/share/applications/$id.desktop \
  /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/man/man1/penvesta-chinese.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "$path is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  grep -qxF "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" <<<"$contents" || fail "the ${size} px icon is missing"
done
# Nothing of a learner's, and nothing of the build, goes into the package.
if grep -E '\.(dat|opt)\.(tmp|damaged)$|/(llist|clist|scores)\.dat$|penv\.opt$' <<<"$contents"; then
  fail "the package holds learner's files"
fi

[ "$(dpkg-deb -f "$deb" Package)" = penvesta-chinese ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
# The package names alone, one a line ("libc6 (>= 2.35)" -> "libc6").
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# libpng comes with libfreetype6: the program itself makes no PNG.
for package in libsdl2-2.0-0 libfreetype6 libfontconfig1 libstdc++6 \
  fonts-arphic-ukai fonts-wine fonts-liberation fonts-dejavu-core; do
  grep -qxF "$package" <<<"$names" || fail "Depends does not name $package: $depends"
done

echo "$deb: $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
exit $failed
