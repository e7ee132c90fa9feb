#!/usr/bin/env bash
# Installs, with apt-get, those of the named Debian packages that are not installed yet.
#   bash tools/ensure-packages.sh PACKAGE...
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
$sudo_cmd apt-get update -qq
# No fsync after every file: an interrupted install is simply run again.
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq \
    -o Dpkg::Options::=--force-unsafe-io "${missing[@]}" > /dev/null
