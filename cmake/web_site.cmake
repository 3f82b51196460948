# The folder the web build serves, build/web/site: the page and its files from web/, the game
# (handhold.js, handhold.wasm) and its packed file system (handhold.data: the pictures under
# share/handhold/content, the fonts under share/handhold/fonts, as the game's desktop install
# lays them out).
set(site ${CMAKE_BINARY_DIR}/site)
set(font_dir /usr/share/fonts/truetype/dejavu)
set_target_properties(handhold PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(handhold PRIVATE
  "--preload-file=${PROJECT_SOURCE_DIR}/src/content/art@/share/handhold/content/art"
  "--preload-file=${font_dir}/DejaVuSans.ttf@/share/handhold/fonts/DejaVuSans.ttf"
  "--preload-file=${font_dir}/DejaVuSans-Bold.ttf@/share/handhold/fonts/DejaVuSans-Bold.ttf"
  "--pre-js=${PROJECT_SOURCE_DIR}/src/app/handhold_page.js"
  -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=callMain"
  # SDL's audio and its timers call page helpers of emscripten's (the file lists them), which
  # emscripten's own SDL port would have pulled in.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/emscripten/library_functions.json"
  -sINITIAL_MEMORY=134217728)
# The songs: recorded by handhold-prepare on a desktop (`cmake --build --preset release --target
# web_content`), since the page has no FluidSynth to play the scores. Packed when they are there;
# without them the web build plays its effects and no music.
set(HANDHOLD_WEB_MUSIC "${PROJECT_SOURCE_DIR}/build/release/web-content/music" CACHE PATH
    "The recorded songs (*.ogg) the web build packs")
if(IS_DIRECTORY "${HANDHOLD_WEB_MUSIC}")
  target_link_options(handhold PRIVATE
                      "--preload-file=${HANDHOLD_WEB_MUSIC}@/share/handhold/content/music")
  file(GLOB songs CONFIGURE_DEPENDS ${HANDHOLD_WEB_MUSIC}/*.ogg)
  set_property(TARGET handhold APPEND PROPERTY LINK_DEPENDS ${songs})
else()
  message(STATUS "No recorded songs in ${HANDHOLD_WEB_MUSIC}: the web build will have no music "
                 "(cmake --build --preset release --target web_content records them)")
endif()
# The page's JavaScript (the modules' x_web.js libraries too) is read at link time.
file(GLOB_RECURSE page_scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*_web.js
     ${PROJECT_SOURCE_DIR}/backend/*_web.js)
set_property(TARGET handhold APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/handhold_page.js
                                                          ${page_scripts})
# The page's own files (web/), its icons and its offline copy, after every link.
include(${PROJECT_SOURCE_DIR}/cmake/web_app.cmake)
handhold_web_app(handhold ${site})
