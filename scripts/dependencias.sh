#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and this machine lacks.
# As root it runs apt-get itself; otherwise it prints the exact sudo line and stops.
set -euo pipefail

pacotes=(
  cmake ninja-build g++ pkg-config
  libicu-dev libxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n
  php-cli php-xml
  clang libclang-rt-14-dev
  dpkg-dev desktop-file-utils appstream
)

faltando=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltando+=("$p")
  fi
done
[ ${#faltando[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Faltam pacotes / missing packages. Rode / run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${faltando[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${faltando[@]}"
