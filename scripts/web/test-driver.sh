#!/usr/bin/env bash
# The browser tests' driver: playwright-core from the npm registry (the one package taken from there;
# Debian has none), into the folder given, driving Debian's Chromium. Skips it when already there.
set -euo pipefail
dest="$1"
version=1.66.1
installed="$(node -p "try { require('$dest/node_modules/playwright-core/package.json').version } catch { '' }")"
[ "$installed" = "$version" ] && exit 0
mkdir -p "$dest"
# No lock file: the one package is pinned here, and the registry's address stays out of the tree.
(cd "$dest" && npm install --no-save --no-package-lock --no-audit --no-fund "playwright-core@$version")
