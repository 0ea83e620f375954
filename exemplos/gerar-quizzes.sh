#!/usr/bin/env bash
# Writes the quiz each example bank gives. Usage: gerar-quizzes.sh [quizarno-cli]
set -euo pipefail
aqui="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$aqui/../build/src/cli/quizarno-cli}"
"$cli" importar --tipo padrao --disciplina "Direito Administrativo" -o "$aqui/padrao/quiz.xml" "$aqui/padrao/banco-utf8.txt" 2>/dev/null
"$cli" importar --tipo html --disciplina "Direito Constitucional" -o "$aqui/html/quiz.xml" "$aqui/html/banco.html" 2>/dev/null
"$cli" importar --tipo texto --disciplina "Direito Administrativo" -o "$aqui/texto/quiz.xml" "$aqui/texto/banco.txt" 2>/dev/null
