#!/usr/bin/env bash
# Installs, with apt-get, those of the named Debian packages that are not installed yet.
#   bash tools/ensure-packages.sh PACKAGE...
set -euo pipefail

# Elsewhere than Debian there is no package list to ask: what is needed is the user's to install,
# and the build says what it misses.
if ! command -v dpkg-query > /dev/null; then
    echo "Not a Debian system: make sure these (or their equivalents) are installed: $*" >&2
    exit 0
fi

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
        echo "Install these first, as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo_cmd="sudo"
fi
$sudo_cmd apt-get update -qq
# No fsync after every file: an interrupted install is simply run again.
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq \
    -o Dpkg::Options::=--force-unsafe-io "${missing[@]}" > /dev/null
