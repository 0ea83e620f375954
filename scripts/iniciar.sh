#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Only the program and what it needs are
# built: the tests, benchmarks, command line and picture tool are testar.sh's.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/fases.sh
. "$raiz/scripts/fases.sh"
bash "$raiz/scripts/dependencias.sh"
fase "compilando o programa (numa máquina nova, alguns minutos)"
bash "$raiz/scripts/compilar.sh" quizarno
fase_fim
printf 'abrindo o Quizarno: build/src/gui/quizarno (%dm%02ds desde o início)\n' $((SECONDS / 60)) $((SECONDS % 60))
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "aviso: sem tela gráfica (DISPLAY ou WAYLAND_DISPLAY vazios); o Qt vai recusar abrir a janela" >&2
fi
exec "$raiz/build/src/gui/quizarno" "$@"
