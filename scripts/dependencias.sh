#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the named groups need and this machine lacks.
# As root it runs apt-get itself; otherwise it prints the exact sudo line and stops.
# Usage: dependencias.sh GROUP...            the groups below, e.g. "programa testes"
#        dependencias.sh --pacotes PACKAGE...   those packages instead
set -euo pipefail
# shellcheck source=scripts/fases.sh
. "$(dirname "$0")/fases.sh"

# Each group (an array grupo_NAME) is what one script needs on top of the program's own: a package goes
# into the group of the script that needs it, with a word on what for; a new group is a new array.

# Building and running the program (scripts/iniciar.sh); every other group builds on it.
grupo_programa=(
  cmake ninja-build g++ pkg-config qt6-base-dev
  qt6-translations-l10n      # Qt's own dialogs and menus in Brazilian Portuguese
  libxml2-dev libzip-dev
  libwmf-dev libemf2svg-dev  # WMF and EMF pictures (a formula editor's previews) drawn again as SVG
  libexpat1-dev libjpeg-dev  # named on the link line by libwmf's pkg-config file, which libwmf-dev lacks
  fonts-urw-base35           # libwmf draws a WMF picture's text with these fonts; without them it draws nothing
  libjs-katex python3        # the preview page typesets TeX with KaTeX, embedded at build time by a script
)
# The test command (scripts/testar.sh), and the sanitizer suite (scripts/sanitizadores.sh).
grupo_testes=(
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev                 # the zip bomb of the package reader's tests is deflated by the test itself
  clang-format               # the formatting check (Debian 12's clang-format 14)
  python3 bc                 # the pathological banks: python3 writes them, bc times each import
  locales                    # localedef: the decimal tests run under a Brazilian locale
  php-cli php-xml            # Moodle's import check (tests/moodle/moodle-check.php)
  chromium                   # the preview page and quizarno.html, drawn headless as a browser shows them
  firefox-esr                # quizarno.html opened from disk in Firefox too
  emscripten nodejs npm make # quizarno.html: the core built for wasm (zlib builds with make); its tests
                             # (nodejs also runs KaTeX: every TeX the tests write must typeset)
  dpkg-dev file desktop-file-utils appstream   # the .deb (CPack's shlibdeps runs file) and its checks
)
# The fuzz targets (scripts/fuzz.sh, which the test command runs briefly), built with clang's libFuzzer.
grupo_fuzz=(
  clang libclang-rt-14-dev
)

pacotes=()
if [ "${1:-}" = --pacotes ]; then
  shift
  pacotes=("$@")
else
  grupos="$(compgen -A variable grupo_ | sed 's/^grupo_//' | tr '\n' ' ')"
  [ $# -gt 0 ] || { echo "uso: dependencias.sh GRUPO... (${grupos% }) | --pacotes PACOTE..." >&2; exit 2; }
  for grupo in "$@"; do
    [[ " $grupos" == *" $grupo "* ]] || { echo "grupo de pacotes desconhecido: $grupo (há: ${grupos% })" >&2; exit 2; }
    declare -n lista="grupo_$grupo"
    pacotes+=("${lista[@]}")
    unset -n lista
  done
fi

# What is installed, and what the installed packages provide: a package another one provides (npm by a
# nodejs that bundles it) is not missing, and asking apt for it would only conflict.
declare -A presentes=()
while read -r nome; do
  presentes["$nome"]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
  awk -F'|' '$1 ~ /^[ih]i/ { print $2; n = split($3, p, /, */); for (i = 1; i <= n; i++) { sub(/ .*/, "", p[i]); if (p[i] != "") print p[i] } }')
faltando=()
for p in "${pacotes[@]}"; do
  [ -n "${presentes[$p]:-}" ] || faltando+=("$p")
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
