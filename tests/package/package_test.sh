#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package a school installs: package_test.sh BUILD_DIR
# CPack packs this build (as scripts/package packs a release build) into a
# temporary folder, and lintian, Debian's package checker, must find no error
# in it: the licence and the changelog in /usr/share/doc/plivor, compressed
# manual pages, a maintainer that can be written to, no ldconfig for the
# program's own modules. Without lintian (or dpkg's tools) the check is
# skipped; scripts/setup installs them.
set -euo pipefail
build="$1"
for tool in lintian dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: no $tool on this machine"
        exit 77
    fi
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; echo "FAIL: CPack made no package" >&2; exit 1; }
package="$(ls "$scratch"/plivor_*.deb)"
dpkg-deb --ctrl-tarfile "$package" | tar -t | grep -qE '^\./(postinst|postrm)$' \
    && { echo "FAIL: the package runs scripts at install: $(dpkg-deb --ctrl-tarfile "$package" | tar -t)" >&2; exit 1; }
status=0
lintian --fail-on error --tag-display-limit 0 "$package" >"$scratch/lintian.log" 2>&1 || status=$?
# Every finding is shown; that lintian prefers a user other than root is none.
grep -v '^running with root privileges' "$scratch/lintian.log" || true
[ "$status" -eq 0 ] || { echo "FAIL: lintian found errors in $(basename "$package")" >&2; exit 1; }
echo "ok: $(basename "$package"): lintian finds no error"
