# Standard input of any size, and inputs larger than the program takes.
# (sourced by run_cli_tests.sh: $cli, $tmp, confere, saida_esperada)

contem() {  # name, expected substring, file
  if grep -qF "$2" "$3"; then echo "ok   $1"; else echo "FAIL $1: got $(cat "$3")"; falhas=$((falhas + 1)); fi
}

# A few MiB through a pipe (read in blocks as they come) and from a file give the same result.
for i in $(seq 1 60000); do printf 'Julgue: I - item %d; a) um; \xa7 %d. Explica\xe7\xe3o\r\n' "$i" "$i"; done > "$tmp/grande.txt"
"$cli" --cp1252 texto paragrafos < "$tmp/grande.txt" > "$tmp/exp"
cat "$tmp/grande.txt" | "$cli" --cp1252 texto paragrafos > "$tmp/out"
confere "stdin: a pipe gives what a file gives" "$tmp/exp" "$tmp/out"
[ "$(stat -c %s "$tmp/exp")" -gt "$(stat -c %s "$tmp/grande.txt")" ] && echo "ok   stdin: the whole input was formatted" ||
  { echo "FAIL stdin: output shorter than the input"; falhas=$((falhas + 1)); }

# A file larger than 1 GiB is refused from its size, before it is read (a sparse file: no disk used).
truncate -s $((1024 * 1024 * 1024 + 1)) "$tmp/enorme.txt"
"$cli" importar --tipo padrao "$tmp/enorme.txt" > "$tmp/out" 2> "$tmp/err"
saida_esperada "bank over 1 GiB: exit" 2 $?
contem "bank over 1 GiB: message" "tem 1.073.741.825 bytes, mais que o limite de 1 GiB" "$tmp/err"
[ -s "$tmp/out" ] && { echo "FAIL bank over 1 GiB: something was written"; falhas=$((falhas + 1)); }
"$cli" texto artigos < "$tmp/enorme.txt" > "$tmp/out" 2> "$tmp/err"
saida_esperada "stdin over 1 GiB: exit" 2 $?
contem "stdin over 1 GiB: message" "não foi possível ler a entrada padrão: tem 1.073.741.825 bytes" "$tmp/err"
rm -f "$tmp/enorme.txt" "$tmp/grande.txt"
