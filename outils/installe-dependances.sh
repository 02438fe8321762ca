#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -eu
paquets=(libboost-dev nlohmann-json3-dev libssl-dev qt6-base-dev qt6-base-dev-tools
         libgtest-dev libgmock-dev libbenchmark-dev gettext cmake ninja-build g++ ccache
         python3-grammalecte clang libclang-rt-14-dev)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
sudo_=""
[ "$(id -u)" -ne 0 ] && sudo_="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_ apt-get update -qq
$sudo_ apt-get install -y -qq --no-install-recommends "${manquants[@]}"
