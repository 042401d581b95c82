#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -eu
pkgs="ninja-build qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev
      libgtest-dev libgmock-dev googletest libbenchmark-dev
      fonts-liberation fonts-wqy-zenhei"
missing=""
for p in $pkgs; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
