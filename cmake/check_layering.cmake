# The layering of src/ (docs/architecture.md): a file never includes a header of a subsystem in a
# higher layer. Run as a test: cmake -DSOURCE_DIR=<repository> -P cmake/check_layering.cmake
# Subsystems of one layer may use each other; a lower piece reaches a higher one through an event
# it raises or an interface it declares (the climber and the scenery see the run controller as a
# core/run_state.h RunState).
# Lowest first; the names of one layer share a rank.
set(rank 0)
set(layer_names "engine build_info" core ui "online ads audio scenery customisation" climber mountain screens
                content "app app_cli prepare prepare_app verifier")
foreach(layer IN LISTS layer_names)
  string(REPLACE " " ";" members "${layer}")
  foreach(name IN LISTS members)
    set(rank_of_${name} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB subsystems RELATIVE "${SOURCE_DIR}/src" LIST_DIRECTORIES true "${SOURCE_DIR}/src/*")
set(problems "")
foreach(subsystem IN LISTS subsystems)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/src/${subsystem}")
    continue()
  endif()
  if(NOT DEFINED rank_of_${subsystem})
    string(APPEND problems "  src/${subsystem} has no layer: add it to the layering in docs/architecture.md and here\n")
  endif()
endforeach()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^src/([^/]+)/" _ "${source}")
  set(own "${CMAKE_MATCH_1}")
  if(NOT DEFINED rank_of_${own})
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"([a-z_]+)/[^\"]*\"" header "${line}")
    set(used "${CMAKE_MATCH_1}")
    # Headers from outside src/ (the backend library, the tests) are not part of these layers.
    if(NOT IS_DIRECTORY "${SOURCE_DIR}/src/${used}" OR NOT DEFINED rank_of_${used})
      continue()
    endif()
    if(rank_of_${used} GREATER rank_of_${own})
      string(APPEND problems "  ${source} includes ${header}: ${used} is above ${own}\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layering of src/:\n${problems}")
endif()
list(LENGTH sources count)
message(STATUS "Layering holds in ${count} files of src/")
