#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Only the program and what building and
# running it need: the tests, benchmarks and their packages are testar.sh's.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/fases.sh
. "$raiz/scripts/fases.sh"
bash "$raiz/scripts/dependencias.sh" programa
fase "compilando o programa (numa máquina nova, alguns minutos)"
# A new build/ leaves out the tests, benchmarks and the page, whose packages this script does not install; one that
# testar.sh configured keeps them.
opcoes=()
[ -f "$raiz/build/CMakeCache.txt" ] || opcoes=(-DQUIZARNO_TESTS=OFF -DQUIZARNO_BENCH=OFF -DQUIZARNO_PAGINA=OFF)
bash "$raiz/scripts/compilar.sh" "${opcoes[@]}" quizarno
fase_fim
printf 'abrindo o Quizarno: build/src/gui/quizarno (%dm%02ds desde o início)\n' $((SECONDS / 60)) $((SECONDS % 60))
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "aviso: sem tela gráfica (DISPLAY ou WAYLAND_DISPLAY vazios); o Qt vai recusar abrir a janela" >&2
fi
exec "$raiz/build/src/gui/quizarno" "$@"
