# What `cmake --install` puts where, and the two Debian packages CPack makes of it: "handhold"
# (the game) and "handhold-backend" (the server). Paths follow the usual layout: bin/,
# share/handhold/content (found by the game relative to its executable), the desktop entry, the
# icon in the hicolor sizes, AppStream metainfo and the man pages.
include(GNUInstallDirs)

set(HANDHOLD_APP_ID org.handhold.Handhold)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# A build tree looks like an install to the game: share/handhold/content is the source content.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/handhold)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/content ${CMAKE_BINARY_DIR}/share/handhold/content
     SYMBOLIC)

# ---- the game
install(TARGETS handhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/content/art
        DESTINATION ${CMAKE_INSTALL_DATADIR}/handhold/content COMPONENT game
        FILES_MATCHING PATTERN "*.svg")
install(FILES ${packaging}/${HANDHOLD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${packaging}/${HANDHOLD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${packaging}/handhold.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# The icon: our SVG as the scalable one, and drawn by rsvg-convert at every fixed size.
set(icon_svg ${PROJECT_SOURCE_DIR}/src/content/art/app/handhold_icon.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${HANDHOLD_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg} COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          COMPONENT game)
endforeach()
add_custom_target(handhold_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${HANDHOLD_APP_ID}.svg COMPONENT game)

# ---- the server
if(TARGET handhold-backend)
  install(TARGETS handhold-backend RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
  # The climb checker the server runs in a pool (backend.toml's verifier).
  if(TARGET handhold-verify)
    install(TARGETS handhold-verify RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
  endif()
  install(FILES ${packaging}/handhold-backend.8 DESTINATION ${CMAKE_INSTALL_MANDIR}/man8
          COMPONENT server)
  install(FILES ${packaging}/handhold-backend.service
          DESTINATION lib/systemd/system COMPONENT server)
  install(FILES ${packaging}/handhold-backend.sysusers.conf
          DESTINATION lib/sysusers.d RENAME handhold-backend.conf
          COMPONENT server)
  # The configuration belongs in /etc for a system install (prefix /usr, as in the package) and
  # in <prefix>/etc for any other; DESTDIR (CPack's staging folder) applies to both.
  install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      set(handhold_etc /etc/handhold)
    else()
      set(handhold_etc \"\${CMAKE_INSTALL_PREFIX}/etc/handhold\")
    endif()
    file(INSTALL DESTINATION \"\${handhold_etc}\" TYPE FILE FILES \"${packaging}/backend.toml\")
  " COMPONENT server)
endif()

# ---- Debian packages (cpack -G DEB in the build folder)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME handhold)
set(CPACK_PACKAGE_VENDOR "The Handhold developers")
set(CPACK_PACKAGE_CONTACT "The Handhold developers <handhold@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME handhold)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# Loaded at run time rather than linked: the MIDI player's soundfont, the interface font, and
# xdg-open for web pages.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-dejavu-core, xdg-utils")
set(CPACK_COMPONENT_GAME_DESCRIPTION
    "climb a mountain hand over hand\nA 2D climbing game: drag on each half of the screen to lift the climber's hands\nup the mountain face, grip and pull up, past rocks, birds and gusts of wind.")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME handhold-backend)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
# handhold-verify re-runs climbs with the game's own content, which the game's package installs.
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "handhold (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_SERVER_DESCRIPTION
    "online leaderboards server of the Handhold game\nServes logins, scores and leaderboards to Handhold games over HTTP, keeping them\nin SQLite, and re-runs every climb from its replay before ranking its score.\nRuns as the systemd service handhold-backend.")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    "${packaging}/deb/server/conffiles;${packaging}/deb/server/postinst;${packaging}/deb/server/prerm;${packaging}/deb/server/postrm")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
