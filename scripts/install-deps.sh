#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need (among them Qt's own
# Spanish texts, qt6-translations-l10n, and clang with its sanitizer and fuzzer runtimes, which
# `make ubsan` and `make fuzz` build with), when any is missing, and the independent S7 server the
# PLC link tests talk to (the npm package node-snap7, built from its own sources against the
# local Node headers, with scripts/node-snap7.patch applied so that it builds without warnings)
# into the cache folder
#   ${ZV_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentorvik}/node-snap7
# where tests/families/plc/plc_link_server_test.cpp looks for it. Quick when all is there.
set -eu
pkgs="ninja-build qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev qt6-translations-l10n
      libgtest-dev libgmock-dev googletest libbenchmark-dev
      fonts-liberation fonts-wqy-zenhei
      build-essential patch python3 clang libclang-rt-dev"
# Node and npm: Debian's, unless a node with its own npm is installed already.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  pkgs="$pkgs nodejs npm node-gyp"
fi
missing=""
for p in $pkgs; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

# ---- node-snap7 -------------------------------------------------------------------------------
cache="${ZV_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentorvik}"
dir="$cache/node-snap7"
# The patch is made for this version. The stamp names the version and the patch the addon was
# built with: an addon built otherwise (an older set-up) is built again.
version="1.0.9"
patchfile="$(cd "$(dirname "$0")" && pwd)/node-snap7.patch"
want="node-snap7@$version $(sha256sum <"$patchfile" | cut -c1-16)"
stamp="$dir/built-with"
loads() { NODE_PATH="$dir/node_modules" node -e "require('node-snap7')" >/dev/null 2>&1; }
current() { [ "$(cat "$stamp" 2>/dev/null)" = "$want" ] && loads; }
if current; then exit 0; fi

install_node_snap7() {
  echo "Installing node-snap7 into $dir"
  mkdir -p "$dir" || return 1
  [ -f "$dir/package.json" ] || printf '{ "name": "zentorvik-test-peers", "private": true }\n' >"$dir/package.json"
  rm -f "$stamp"
  # Sources as published: the patch applies to those only.
  rm -rf "$dir/node_modules/node-snap7"
  # The package's own install step would first try to download a prebuilt binary; its scripts
  # are skipped and the addon is built here from the bundled sources instead.
  (cd "$dir" && npm install --no-audit --no-fund --prefer-offline --ignore-scripts --loglevel=error "node-snap7@$version") || return 1
  if ! (cd "$dir/node_modules/node-snap7" && patch -p1 --quiet <"$patchfile"); then
    echo "install-deps: scripts/node-snap7.patch does not apply to node-snap7 $version" >&2
    return 1
  fi

  # node-gyp: Debian's, or the one npm carries.
  local gyp
  if command -v node-gyp >/dev/null 2>&1; then
    gyp=(node-gyp)
  else
    gyp=(node "$(npm root -g)/npm/node_modules/node-gyp/bin/node-gyp.js")
  fi
  # The headers of the installed Node (Debian's libnode-dev and the Node packages both put
  # them under /usr/include/node); never downloaded.
  local nodedir="" d
  for d in /usr /usr/local; do
    if [ -f "$d/include/node/common.gypi" ]; then nodedir="$d"; break; fi
  done
  if [ -z "$nodedir" ]; then
    echo "install-deps: no Node headers (include/node/common.gypi) under /usr or /usr/local" >&2
    return 1
  fi
  if ! (cd "$dir/node_modules/node-snap7" && "${gyp[@]}" rebuild --nodedir="$nodedir" >"$dir/build.log" 2>&1); then
    tail -30 "$dir/build.log" >&2
    echo "install-deps: building node-snap7 failed (log: $dir/build.log)" >&2
    return 1
  fi
  loads || { echo "install-deps: node-snap7 was built but does not load" >&2; return 1; }
  # Built as warning-free as our own code: a warning a new compiler finds shows here.
  grep -E -A3 "warning:" "$dir/build.log" >&2 || true
  echo "$want" >"$stamp"
}

# Several checkouts share the cache folder: one of them builds while the others wait, then
# find it built.
mkdir -p "$cache"
exec 9>"$cache/node-snap7.lock"
flock 9
if current; then exit 0; fi
# Without it the build and every other test still work: the server tests say what is missing
# (and fail under CI, where this step must have installed it).
if ! install_node_snap7; then
  echo "install-deps: node-snap7 is not installed; the PLC link server tests cannot run" >&2
fi
