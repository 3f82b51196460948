# The web build's libraries, as the same imported targets the desktop build finds: compiled with
# emscripten from Debian's source packages into HANDHOLD_WEB_PREFIX by scripts/build-web, and
# Debian's header-only ones (spdlog, nlohmann-json) linked in there. Libraries the browser build
# has no use for (librsvg, Cairo, fontconfig, cpp-httplib, SQLite, the server's) are not looked for;
# the modules that use them bring a browser implementation instead.
set(HANDHOLD_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/build-web installed the web build's libraries")
if(NOT EXISTS "${HANDHOLD_WEB_PREFIX}/stamps/libsdl2")
  message(FATAL_ERROR "The web build's libraries are missing from ${HANDHOLD_WEB_PREFIX}: "
                      "build them with scripts/build-web deps")
endif()
# First: emscripten's sysroot carries package files of its own SDL ports, which would download.
list(PREPEND CMAKE_FIND_ROOT_PATH "${HANDHOLD_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${HANDHOLD_WEB_PREFIX}")

find_package(SDL2 REQUIRED CONFIG)
if(NOT SDL2_DIR MATCHES "^${HANDHOLD_WEB_PREFIX}/")
  message(FATAL_ERROR "SDL2 was found at ${SDL2_DIR}, not in ${HANDHOLD_WEB_PREFIX}")
endif()
find_package(Freetype REQUIRED CONFIG)
# SDL_ttf's static package asks for FreeType under its module name.
if(NOT TARGET Freetype::Freetype)
  add_library(Freetype::Freetype INTERFACE IMPORTED)
  target_link_libraries(Freetype::Freetype INTERFACE freetype)
endif()
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# SDL_image decodes PNG with its own stb_image and writes it with its own miniz: no libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(zstd REQUIRED CONFIG)
find_package(Threads REQUIRED)

foreach(library SDL2_ttf SDL2_mixer SDL2_image)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()
add_library(PkgConfig::ZSTD INTERFACE IMPORTED)
target_link_libraries(PkgConfig::ZSTD INTERFACE zstd::libzstd_static)

add_library(spdlog::spdlog INTERFACE IMPORTED)
target_include_directories(spdlog::spdlog INTERFACE "${HANDHOLD_WEB_PREFIX}/include")
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${HANDHOLD_WEB_PREFIX}/include")
