# shellcheck shell=bash
# Phase lines for the scripts (sourced): `fase "what starts"` prints "== what starts" and closes the
# phase before it with "-- what: 1m05s"; `fase_fim` closes the last one. With QUIZARNO_FASES=FILE each
# closed phase is also appended to FILE, which maquina-limpa.sh prints as its summary.
_fase_nome=""
_fase_inicio=0

fase_fim() {
  [ -n "$_fase_nome" ] || return 0
  local d=$((SECONDS - _fase_inicio)) linha
  linha="$(printf -- '-- %s: %dm%02ds' "$_fase_nome" $((d / 60)) $((d % 60)))"
  echo "$linha"
  if [ -n "${QUIZARNO_FASES:-}" ]; then echo "$linha" >> "$QUIZARNO_FASES"; fi
  _fase_nome=""
}

fase() {
  fase_fim
  _fase_nome="$1"
  _fase_inicio=$SECONDS
  echo "== $1"
}
