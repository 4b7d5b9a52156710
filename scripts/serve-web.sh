#!/usr/bin/env bash
# Serves the page built by scripts/build-web.sh to this machine's network, so a phone on the same
# network can play it: open the address printed below in the phone's browser. Port 8080 unless
# given ($1). Ctrl-C stops it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
page="${SKELVANE_WEB_BUILD_DIR:-$root/build-web}/app/web"
port="${1:-8080}"
if [ ! -f "$page/index.html" ]; then
  echo "No page in $page: build it first with scripts/build-web.sh" >&2
  exit 1
fi
for address in $(hostname -I 2>/dev/null); do
  case "$address" in *:*) continue ;; esac  # the phone will want the IPv4 one
  echo "On the phone, open http://$address:$port/"
done
exec node "$root/scripts/web/static-server.mjs" "$page" 0.0.0.0 "$port"
