# Helpers that keep each module's CMakeLists.txt to a line or two.
include(GoogleTest)

# handhold_library(<target> [DEPS libs...]): a static library of every .cpp under the calling
# directory. Headers are included from src/ ("engine/core/scene_object.h").
function(handhold_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
# a new module needs no edit of its parent. Modules do not nest. The web build adds only the
# modules cmake/web.cmake names.
function(handhold_add_modules)
  file(GLOB_RECURSE module_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT module_lists)
  foreach(list_file ${module_lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    if(EMSCRIPTEN AND NOT dir IN_LIST HANDHOLD_WEB_MODULES)
      continue()
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()
