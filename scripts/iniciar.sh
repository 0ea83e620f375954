#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/dependencias.sh"
bash "$raiz/scripts/compilar.sh"
if [ -x "$raiz/build/src/gui/quizarno" ]; then
  exec "$raiz/build/src/gui/quizarno" "$@"
fi
exec "$raiz/build/src/cli/quizarno-cli" --help
