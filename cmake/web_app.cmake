# The installable web app around the browser build: after every link of `target`, the page's
# files from web/ go into `site`, the icons are drawn from our SVG icon (rsvg-convert, on the
# desktop that builds), and sw.js learns the build's id and the files to keep offline.
#
#   include(cmake/web_app.cmake)
#   handhold_web_app(handhold ${CMAKE_BINARY_DIR}/site)
#
# The build's id is a hash of everything served, so any change to the game, its data or the page
# is a new service worker with a cache of its own.
find_program(HANDHOLD_RSVG_CONVERT rsvg-convert)

function(handhold_web_app target site)
  if(NOT HANDHOLD_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert draws the web app's icons: scripts/setup installs librsvg2-bin")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DSITE=${site}
            -DRSVG_CONVERT=${HANDHOLD_RSVG_CONVERT} -P ${PROJECT_SOURCE_DIR}/cmake/web_app_files.cmake
    COMMENT "Writing the web app's page, icons and offline copy into ${site}"
    VERBATIM)
endfunction()
