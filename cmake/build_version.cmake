# Writes the build's version into a .cpp file, run at every build so a new commit shows at once.
# The file is only rewritten when the text changes, so an unchanged tree rebuilds nothing.
# In:  SOURCE_DIR, OUTPUT, FALLBACK (the project's version, used when there is no git).
set(version "${FALLBACK}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" describe --tags --dirty
                  WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE described
                  RESULT_VARIABLE no_tag OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT no_tag AND described)
    # A release tag ("v0.2", or "v0.2-14-gabc1234" fourteen commits later): it is the version.
    string(REGEX REPLACE "^v" "" version "${described}")
  else()
    execute_process(COMMAND "${GIT_EXECUTABLE}" describe --always --dirty
                    WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE commit
                    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # No tag yet: the project's version and the commit.
    if(NOT failed AND commit)
      set(version "${FALLBACK}-g${commit}")
    endif()
  endif()
endif()
set(text "// Written by cmake/build_version.cmake at build time; do not edit.\n#include \"build_info/build_version.h\"\n\nnamespace handhold {\nconst char* BuildVersion() { return \"${version}\"; }\n}  // namespace handhold\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
