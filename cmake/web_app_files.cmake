# Run by handhold_web_app (cmake/web_app.cmake) with SOURCE, SITE and RSVG_CONVERT: see there.
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY ${SITE}/icons)
foreach(page index.html app.js manifest.webmanifest)
  configure_file(${SOURCE}/web/${page} ${SITE}/${page} COPYONLY)
endforeach()

# The icons: the plain icon at the sizes phones ask for, and a "maskable" one whose picture sits
# inside the middle 80 %, on the game's sky blue, so a launcher can cut it to any shape.
set(icon ${SOURCE}/src/content/art/app/handhold_icon.svg)
foreach(size 180 192 512)
  set(png ${SITE}/icons/icon-${size}.png)
  if(NOT EXISTS ${png} OR ${icon} IS_NEWER_THAN ${png})
    execute_process(COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "rsvg-convert could not draw ${png}")
    endif()
  endif()
endforeach()
set(maskable ${SITE}/icons/maskable-512.png)
if(NOT EXISTS ${maskable} OR ${icon} IS_NEWER_THAN ${maskable})
  file(READ ${icon} icon_text)
  string(REGEX REPLACE "<\\?xml[^>]*>" "" icon_text "${icon_text}")
  # The icon's own <svg> nested 10 % in: its size gives way to the place and size given here.
  string(REGEX REPLACE "<svg([^>]*) width=\"[0-9.]+\" height=\"[0-9.]+\"" "<svg\\1" icon_text
         "${icon_text}")
  string(REGEX REPLACE "<svg " "<svg x=\"51.2\" y=\"51.2\" width=\"409.6\" height=\"409.6\" "
         icon_text "${icon_text}")
  file(WRITE ${SITE}/icons/maskable.svg
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">"
       "<rect width=\"512\" height=\"512\" fill=\"#5D9FDB\"/>${icon_text}</svg>")
  execute_process(COMMAND ${RSVG_CONVERT} --width 512 --height 512 --output ${maskable}
                          ${SITE}/icons/maskable.svg RESULT_VARIABLE failed)
  file(REMOVE ${SITE}/icons/maskable.svg)
  if(failed)
    message(FATAL_ERROR "rsvg-convert could not draw ${maskable}")
  endif()
endif()

# Everything served but the worker itself, in a fixed order, and the hash of all of it.
file(GLOB_RECURSE served RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM served sw.js)
list(FILTER served EXCLUDE REGEX "(^|/)\\.")
list(SORT served)
set(digest "")
set(files "")
foreach(file ${served})
  file(SHA256 ${SITE}/${file} one)
  string(APPEND digest "${file} ${one}\n")
  string(APPEND files "'${file}', ")
endforeach()
string(SHA256 build "${digest}")
string(SUBSTRING ${build} 0 16 HANDHOLD_WEB_BUILD)
set(HANDHOLD_WEB_FILES "'./', ${files}")
string(REGEX REPLACE ", $" "" HANDHOLD_WEB_FILES "${HANDHOLD_WEB_FILES}")
configure_file(${SOURCE}/web/sw.js ${SITE}/sw.js @ONLY)
list(LENGTH served count)
message(STATUS "web app: build ${HANDHOLD_WEB_BUILD}, ${count} files kept offline")
