# The browser build (the `web` preset, emscripten): compiler and linker settings, the libraries
# (cmake/dependencies_web.cmake) and which modules it builds. The game runs on the browser's main
# thread without threads of its own: SharedArrayBuffer, which threads need, exists only on pages
# served cross-origin isolated over HTTPS, and a phone opening the game from a computer on the
# same network has neither.
include(cmake/dependencies_web.cmake)

# Debian's emscripten 3.1.6 ships a libc++ older than the compiler's C++20: the few pieces the
# game uses that it lacks come from cmake/emscripten/include.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine
                    -isystem ${PROJECT_SOURCE_DIR}/cmake/emscripten/include)
add_link_options(-fwasm-exceptions -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)
# emcc runs JavaScript tools of its own that need Debian's node modules (node-acorn), which a
# nodejs from outside Debian does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
