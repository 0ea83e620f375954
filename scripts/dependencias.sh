#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and this machine lacks.
# As root it runs apt-get itself; otherwise it prints the exact sudo line and stops.
# Usage: dependencias.sh [PACKAGE...]   (with arguments: those packages instead of the project's list)
set -euo pipefail
# shellcheck source=scripts/fases.sh
. "$(dirname "$0")/fases.sh"

pacotes=(
  cmake ninja-build g++ pkg-config qt6-base-dev
  qt6-translations-l10n      # Qt's own dialogs and menus in Brazilian Portuguese
  libicu-dev libxml2-dev libzip-dev zlib1g-dev
  libwmf-dev libemf2svg-dev  # WMF and EMF pictures (a formula editor's previews) drawn again as SVG
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 bc                 # the pathological banks: python3 writes them, bc times each import
  php-cli php-xml            # the Moodle import check of the example quizzes
  chromium                   # the preview page drawn headless, as a browser shows it
  libjs-katex                # the preview page typesets TeX with KaTeX, embedded at build time
  nodejs                     # the tests check every TeX they write with KaTeX under node
  clang libclang-rt-14-dev   # the sanitizer suite and the fuzz targets
  dpkg-dev file desktop-file-utils appstream   # the .deb (CPack's shlibdeps runs file) and its checks
)
[ $# -eq 0 ] || pacotes=("$@")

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
# Another apt (a desktop's automatic updates) may hold the lock for a while: wait for it.
apt=(apt-get -o DPkg::Lock::Timeout=600)
fase "instalando ${#faltando[@]} pacotes e suas dependências (apt-get; numa máquina nova, alguns minutos)"
echo "   ${faltando[*]}"
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${faltando[@]}" > /dev/null
fase_fim
