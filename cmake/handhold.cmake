# Helpers that keep each module's CMakeLists.txt to a line or two.
include(GoogleTest)

# handhold_library(<target> [DEPS libs...] [DESKTOP_DEPS libs...] [WEB_DEPS libs...]
#                  [DESKTOP_ONLY files...]): a static library of every .cpp under the calling directory. Headers are included from src/
# ("engine/core/scene_object.h"). The browser build swaps a file for its `_web` twin
# (data_directory.cpp for data_directory_web.cpp), which the desktop build leaves out, and leaves
# out DESKTOP_ONLY files and DESKTOP_DEPS libraries, whose work the twins do in the browser;
# WEB_DEPS are the twins' own libraries, and `x_web.js` files their JavaScript.
function(handhold_library name)
  cmake_parse_arguments(A "" "" "DEPS;DESKTOP_DEPS;WEB_DEPS;DESKTOP_ONLY" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  handhold_platform_sources(srcs "${A_DESKTOP_ONLY}")
  if(EMSCRIPTEN)
    list(APPEND A_DEPS ${A_WEB_DEPS})
  else()
    list(APPEND A_DEPS ${A_DESKTOP_DEPS})
  endif()
  if(NOT srcs)
    # Headers only (or a module just begun): nothing to compile, but dependents still link it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(EMSCRIPTEN)
    # A twin's browser side: `x_web.js`, an emscripten JavaScript library, joins every program
    # that links the module.
    file(GLOB js_libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_web.js)
    foreach(js IN LISTS js_libraries)
      target_link_options(${name} INTERFACE "--js-library=${js}")
    endforeach()
  endif()
endfunction()

# handhold_platform_sources(<list variable> <desktop-only file names>): the sources of this
# platform, as handhold_library describes.
function(handhold_platform_sources var desktopOnly)
  set(kept "")
  foreach(src IN LISTS ${var})
    get_filename_component(stem ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    get_filename_component(file ${src} NAME)
    if(stem MATCHES "_web$")
      if(EMSCRIPTEN)
        list(APPEND kept ${src})
      endif()
    elseif(EMSCRIPTEN AND (EXISTS ${dir}/${stem}_web.cpp OR file IN_LIST desktopOnly))
      continue()
    else()
      list(APPEND kept ${src})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# handhold_test(<target> [DEPS libs...]): one GoogleTest executable of every *.cpp under the
# calling directory, registered with CTest. Tests run headless on SDL's dummy drivers.
function(handhold_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/test_environment.cpp)
  target_compile_definitions(${name} PRIVATE HANDHOLD_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}
                                             ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    TIMEOUT 300)
endfunction()

# handhold_benchmark(<target> [DEPS libs...]): a Google Benchmark executable of the calling
# directory's .cpp files. Benchmarks are run by hand, never by the test suite.
function(handhold_benchmark name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
endfunction()

# handhold_add_modules(): adds every folder below the calling one that holds a CMakeLists.txt, so
# a new module needs no edit of its parent. Modules do not nest.
function(handhold_add_modules)
  file(GLOB_RECURSE module_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT module_lists)
  foreach(list_file ${module_lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
