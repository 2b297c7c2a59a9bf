#!/usr/bin/env bash
# Builds the browser host's test program with Debian's emscripten and runs
# the host's browser tests in Debian's Chromium.
# Usage: tests/web/host/run.sh [build-dir]
set -euo pipefail

root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$root/build-web-host}

packages=(emscripten chromium fonttools python3-brotli fonts-ipafont-gothic)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The browser tests need these Debian packages: ${missing[*]}" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "The browser tests need $tool (Debian: apt-get install nodejs npm)" >&2; exit 1; }
done

# playwright-core at the version the lock file pins.
web="$root/tests/web"
npm ls --prefix "$web" >/dev/null 2>&1 || npm ci --prefix "$web" --no-audit --no-fund

# Emscripten's JavaScript optimiser finds its modules here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root/tests/web/host" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$web" && node host/host_test.mjs "$build")
