# The tree's one formatting: Debian 12's clang-format 14 with the committed .clang-format, over src/, tests/,
# bench/ and fuzz/. Run by the targets `format` (rewrites the files) and `format-check` (fails on any file
# out of format, naming each place):
#   cmake -DCLANG_FORMAT=PROGRAM -DRAIZ=SOURCE_DIR -DMODO=formatar|conferir -P cmake/Formatacao.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format não encontrado: bash scripts/dependencias.sh programa testes")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE versao OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT versao MATCHES "version 14\\.")
  # Another release formats some constructs differently: its verdict would not be the tree's.
  message(FATAL_ERROR "a formatação do projeto é a do clang-format 14; este é: ${versao}")
endif()
file(GLOB_RECURSE fontes LIST_DIRECTORIES false
     ${RAIZ}/src/*.cpp ${RAIZ}/src/*.h ${RAIZ}/tests/*.cpp ${RAIZ}/tests/*.h
     ${RAIZ}/bench/*.cpp ${RAIZ}/bench/*.h ${RAIZ}/fuzz/*.cpp ${RAIZ}/fuzz/*.h)
list(SORT fontes)
if(MODO STREQUAL "conferir")
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${fontes} RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "código fora da formatação (acima, cada lugar); formate com: "
                        "cmake --build build --target format")
  endif()
  list(LENGTH fontes n)
  message(STATUS "formatação conferida: ${n} arquivos")
else()
  execute_process(COMMAND ${CLANG_FORMAT} -i ${fontes} RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "clang-format falhou")
  endif()
endif()
