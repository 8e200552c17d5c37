# Installing Lumora as a desktop program, and its Debian package.
#
# Under the prefix (the program finds its data at ../share/lumora from its own folder, and
# an installed copy works in each user's cache folder; templates/LibraryFolders.h):
#   bin/lumora, bin/lumora-script                  the program and its headless driver
#   share/lumora/lumdata, yinyuegeciwenjian,       the template library, the sample song,
#     samples/photos                               the sample photos: read-only data
#   share/applications/lumora.desktop              the desktop entry
#   share/icons/hicolor/<n>x<n>/apps/lumora.png    the program icon, drawn by the data build
#   share/metainfo/org.lumora.lumora.metainfo.xml  the AppStream description
#
#   cmake --install build --prefix DIR     installs into DIR
#   bash tools/package.sh                  packs build/lumora_<version>_amd64.deb

set(LUMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/databuild/icons.stamp
  COMMAND lumora-databuild icons ${LUMORA_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/databuild/icons.stamp
  DEPENDS lumora-databuild
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(lumora_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/databuild/icons.stamp)

install(TARGETS lumora lumora-script RUNTIME DESTINATION bin)
# The working folders of a run from the build folder are no data.
install(DIRECTORY ${LUMORA_BIN_DIR}/lumdata ${LUMORA_BIN_DIR}/yinyuegeciwenjian ${LUMORA_BIN_DIR}/samples
  DESTINATION share/lumora
  PATTERN wj_y_l EXCLUDE
  PATTERN wjj_00_j_y EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/lumora.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/org.lumora.lumora.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${LUMORA_ICON_DIR}/hicolor DESTINATION share/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lumora developers")
set(CPACK_PACKAGE_CONTACT "Lumora developers <lumora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music-video photo albums from photos, songs and lyrics")
set(CPACK_PACKAGE_DESCRIPTION
  "Lumora sorts JPG photos into landscape and portrait, places them into animated\n\
templates, previews the album with music and synchronised lyrics, and renders\n\
it as a video file for VCD, SVCD or DVD. Its interface is in Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, not through the executables' libraries: the Chinese font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_STRIP_FILES ON)
include(CPack)
