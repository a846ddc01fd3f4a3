# The programs find their files beside themselves, so all of it goes into one folder, with links to it from bin/.
include(GNUInstallDirs)
set(home ${CMAKE_INSTALL_LIBEXECDIR}/skelvane)

install(TARGETS skelvane skelvane-server DESTINATION ${home})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets ${CMAKE_BINARY_DIR}/static DESTINATION ${home})

set(links ${CMAKE_BINARY_DIR}/links)
file(MAKE_DIRECTORY ${links})
file(RELATIVE_PATH home_from_bin /${CMAKE_INSTALL_BINDIR} /${home})
foreach(program skelvane skelvane-server)
  file(CREATE_LINK ${home_from_bin}/${program} ${links}/${program} SYMBOLIC)
endforeach()
install(DIRECTORY ${links}/ TYPE BIN)

install(FILES packaging/skelvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/images_mobile/SKV72x72.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/72x72/apps RENAME skelvane.png)
