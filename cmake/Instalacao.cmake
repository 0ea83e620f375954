# What `cmake --install` puts on a Linux desktop, and the .deb that CPack makes of it.
include(GNUInstallDirs)

set(QUIZARNO_LINUX ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${QUIZARNO_LINUX}/quizarno.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUIZARNO_LINUX}/io.github.quizarno.quizarno.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUIZARNO_LINUX}/icons/quizarno.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(tamanho 64 256)
  install(FILES ${QUIZARNO_LINUX}/icons/quizarno-${tamanho}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps RENAME quizarno.png)
endforeach()
# Manual pages are installed compressed, as Debian expects.
set(QUIZARNO_MAN_GZ ${PROJECT_BINARY_DIR}/quizarno-cli.1.gz)
add_custom_command(OUTPUT ${QUIZARNO_MAN_GZ}
                   COMMAND gzip -9n -c ${QUIZARNO_LINUX}/quizarno-cli.1 > ${QUIZARNO_MAN_GZ}
                   DEPENDS ${QUIZARNO_LINUX}/quizarno-cli.1 VERBATIM)
add_custom_target(manual ALL DEPENDS ${QUIZARNO_MAN_GZ})
install(FILES ${QUIZARNO_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/exemplos/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/exemplos
        PATTERN "gerar*" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The browser edition, with a menu entry that opens it in the default browser.
if(QUIZARNO_PAGINA)
  install(FILES ${QUIZARNO_PAGINA_HTML} DESTINATION ${CMAKE_INSTALL_DATADIR}/quizarno)
  install(FILES ${QUIZARNO_LINUX}/quizarno-navegador.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quizarno)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipe Quizarno <quizarno@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converte questões de múltipla escolha para o XML do Moodle")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "converte questões de múltipla escolha para o XML do Moodle\n O Quizarno monta questões uma a uma num editor ou importa bancos de questões\n inteiros (.docx, .odt, RTF ou texto) e grava questionários Moodle XML em UTF-8.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (file dialogs, context menus) in Portuguese; the libraries come from SHLIBDEPS.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
