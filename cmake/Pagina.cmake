# The browser edition: one self-contained page, build/quizarno.html. A second build of the core with
# Debian's emscripten (build/web) over the C libraries built for wasm from Debian's sources (build/wasm,
# kept from one build to the next); then the page put together with the wasm inside it.
find_program(QUIZARNO_EMCMAKE emcmake)
find_program(QUIZARNO_NODE node)
if(QUIZARNO_EMCMAKE AND QUIZARNO_NODE)
  set(QUIZARNO_PAGINA_PADRAO ON)
else()
  set(QUIZARNO_PAGINA_PADRAO OFF)
endif()
option(QUIZARNO_PAGINA "Build the browser edition, quizarno.html (needs emscripten and Node.js)"
       ${QUIZARNO_PAGINA_PADRAO})
if(NOT QUIZARNO_PAGINA)
  message(STATUS "quizarno.html não será compilada (QUIZARNO_PAGINA=OFF; precisa de emscripten e nodejs)")
  return()
endif()
if(NOT QUIZARNO_EMCMAKE OR NOT QUIZARNO_NODE)
  message(FATAL_ERROR "A página quizarno.html precisa dos pacotes emscripten e nodejs "
                      "(bash scripts/dependencias.sh), ou -DQUIZARNO_PAGINA=OFF")
endif()

include(ExternalProject)
set(QUIZARNO_WASM ${PROJECT_BINARY_DIR}/wasm)
set(QUIZARNO_WEB ${PROJECT_BINARY_DIR}/web)
# Debian's emscripten runs its JavaScript tools with the node on PATH, which may not be Debian's.
set(QUIZARNO_EMSDK_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Each build asks the script; a library already built (same version, same flags) is not built again.
add_custom_target(bibliotecas_wasm
                  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/bibliotecas-wasm.sh ${QUIZARNO_WASM}
                  USES_TERMINAL VERBATIM)

set(QUIZARNO_WASM_SAIDAS ${QUIZARNO_WEB}/src/web/quizarno_wasm.js ${QUIZARNO_WEB}/src/web/quizarno_wasm.wasm)
ExternalProject_Add(nucleo_wasm
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${QUIZARNO_WEB}
  CONFIGURE_COMMAND ${QUIZARNO_EMSDK_ENV} ${QUIZARNO_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                    -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH=${QUIZARNO_WASM}/prefixo
  BUILD_COMMAND ${QUIZARNO_EMSDK_ENV} ${CMAKE_COMMAND} --build <BINARY_DIR>
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${QUIZARNO_WASM_SAIDAS}
  DEPENDS bibliotecas_wasm
  USES_TERMINAL_BUILD ON)

set(QUIZARNO_PAGINA_HTML ${PROJECT_BINARY_DIR}/quizarno.html)
file(GLOB QUIZARNO_PAGINA_FONTES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/web/pagina/*)
add_custom_command(OUTPUT ${QUIZARNO_PAGINA_HTML}
                   COMMAND ${QUIZARNO_NODE} ${PROJECT_SOURCE_DIR}/src/web/pagina/montar.mjs
                           ${PROJECT_SOURCE_DIR}/src/web/pagina ${QUIZARNO_WASM_SAIDAS} ${QUIZARNO_PAGINA_HTML}
                   DEPENDS ${QUIZARNO_PAGINA_FONTES} ${QUIZARNO_WASM_SAIDAS} nucleo_wasm
                   VERBATIM)
add_custom_target(pagina ALL DEPENDS ${QUIZARNO_PAGINA_HTML})
