# Installs the program the way a Linux desktop program lives under a prefix:
#
#   lib/quendara/quendara          the program, with its companion library beside it, as the
#   lib/quendara/Quendara.dll      program refuses to start without one in its own folder
#   lib/quendara/quendara_audio.so the sound output, which the program opens beside itself
#   lib/quendara/quendara_netplay.so   the network games, which it opens beside itself too
#   lib/quendara/Background        a link to share/quendara/Background, the card game's default
#                                  table background, which it looks for beside the program
#   bin/quendara                   a link to the program (Qt finds the program's folder through
#                                  the link, so the library is still beside it)
#   share/applications, share/icons/hicolor, share/metainfo   the desktop entry, icon and metadata
#   share/doc/quendara             the licence notices of what the pack ships
include(GNUInstallDirs)

set(QUENDARA_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/quendara)
set(QUENDARA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quendara)
set(QUENDARA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quendara)
set(QUENDARA_DESKTOP_ID net.quendara.Quendara)

install(TARGETS quendara RUNTIME DESTINATION ${QUENDARA_PROGRAM_DIR})
install(TARGETS quendara_audio LIBRARY DESTINATION ${QUENDARA_PROGRAM_DIR})
if(TARGET quendara_netplay)
  install(TARGETS quendara_netplay LIBRARY DESTINATION ${QUENDARA_PROGRAM_DIR})
endif()
if(TARGET quendara_engine)
  install(TARGETS quendara_engine LIBRARY DESTINATION ${QUENDARA_PROGRAM_DIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/cards/Custom.jpg DESTINATION ${QUENDARA_DATA_DIR}/Background)

# Relative links, so that the installed tree can be moved or packaged (DESTDIR) as a whole.
file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR} /${QUENDARA_PROGRAM_DIR}/quendara)
file(RELATIVE_PATH background_from_program /${QUENDARA_PROGRAM_DIR} /${QUENDARA_DATA_DIR}/Background)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"${program_from_bin}\" \"\${root}/${CMAKE_INSTALL_BINDIR}/quendara\" SYMBOLIC)
  message(STATUS \"Installing: \${root}/${CMAKE_INSTALL_BINDIR}/quendara -> ${program_from_bin}\")
  file(CREATE_LINK \"${background_from_program}\" \"\${root}/${QUENDARA_PROGRAM_DIR}/Background\" SYMBOLIC)
  message(STATUS \"Installing: \${root}/${QUENDARA_PROGRAM_DIR}/Background -> ${background_from_program}\")
")

set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/${QUENDARA_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${QUENDARA_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/quendara_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUENDARA_DESKTOP_ID}.png)
endforeach()
install(FILES ${desktop}/NOTICE DESTINATION ${QUENDARA_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/words/COPYING DESTINATION ${QUENDARA_DOC_DIR}/words)
