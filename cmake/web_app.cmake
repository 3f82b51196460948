# The installable web app around the browser build: after every link of `target`, the page's
# files from web/ go into `site`, the icons are drawn from our SVG icon (rsvg-convert, on the
# desktop that builds), and sw.js learns the build's id and the files to keep offline.
#
#   include(cmake/web_app.cmake)
#   handhold_web_app(handhold ${CMAKE_BINARY_DIR}/site [CONTENT DIR])
#
# CONTENT names a folder handhold-prepare wrote (the desktop build's `web_content` target:
# build/release/web-content): its art/pictures.pack and music/*.ogg are packed into the game's
# files as share/handhold/content/art and share/handhold/content/music, where the art service
# and the sound bank look, in place of the SVG pictures.
#
# The build's id is a hash of everything served, so any change to the game, its data or the page
# is a new service worker with a cache of its own.
find_program(HANDHOLD_RSVG_CONVERT rsvg-convert)

function(handhold_web_app target site)
  cmake_parse_arguments(A "" "CONTENT" "" ${ARGN})
  if(A_CONTENT)
    foreach(part art/pictures.pack music)
      if(NOT EXISTS ${A_CONTENT}/${part})
        message(FATAL_ERROR "${A_CONTENT} has no ${part}: cmake --build --preset release --target web_content")
      endif()
    endforeach()
    target_link_options(${target} PRIVATE
      "--preload-file=${A_CONTENT}/art@/share/handhold/content/art"
      "--preload-file=${A_CONTENT}/music@/share/handhold/content/music")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${A_CONTENT}/art/pictures.pack)
  endif()
  if(NOT HANDHOLD_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert draws the web app's icons: scripts/setup installs librsvg2-bin")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DSITE=${site}
            -DRSVG_CONVERT=${HANDHOLD_RSVG_CONVERT} -P ${PROJECT_SOURCE_DIR}/cmake/web_app_files.cmake
    COMMENT "Writing the web app's page, icons and offline copy into ${site}"
    VERBATIM)
endfunction()
