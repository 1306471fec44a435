# The game for the browser: the same game and files as the desktop's on the
# front, over the page's own back-end. Configure with
#   emcmake cmake -S . -B build-web -DGLIMBOS_WEB=ON -DGLIMBOS_WEB_DATA=<folder>
# where <folder> holds SPRITES.DAT and LEVELS.DAT (a desktop build's run/,
# since mkdata runs on the build machine); build-web/site is then a folder
# of static files that any web server can host.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "GLIMBOS_WEB builds with emscripten: configure with emcmake cmake")
endif()
set(GLIMBOS_WEB_DATA "" CACHE PATH "The folder that holds SPRITES.DAT and LEVELS.DAT")
if(NOT EXISTS "${GLIMBOS_WEB_DATA}/SPRITES.DAT" OR NOT EXISTS "${GLIMBOS_WEB_DATA}/LEVELS.DAT")
  message(FATAL_ERROR "GLIMBOS_WEB_DATA must name a folder with SPRITES.DAT and LEVELS.DAT")
endif()

set(WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web)
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp)

add_executable(glimbos src/shell/main.cpp src/shell/page_table.cpp ${WEB_SOURCES}
               ${PAD_SOURCES} $<TARGET_OBJECTS:platform_front>)
target_link_libraries(glimbos PRIVATE glimbos_game platform_replay glimbos_files platform_data_folders)
set_target_properties(glimbos PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})
# The four waits of library.js give the browser its turn: Asyncify unwinds
# the game's stack there and rewinds it when they end. The game makes no
# indirect calls (no virtual calls, no callbacks), so none of them can
# lead to a wait, and Asyncify leaves them as they are: a smaller page.
# The recording of the game the page plays grows with it, so the memory
# may grow.
set(WEB_LINK_OPTIONS
    -sASYNCIFY -sASYNCIFY_IMPORTS=[WebWait,WebSleepUntil,WebDelayUntil,WebTakeFilesTurn] -sASYNCIFY_IGNORE_INDIRECT -sASYNCIFY_STACK_SIZE=16384
    -sENVIRONMENT=web -sINITIAL_MEMORY=4MB -sALLOW_MEMORY_GROWTH -sTOTAL_STACK=1MB
    -sEXPORTED_FUNCTIONS=[_main,_WebKeyField,_WebKeyDown,_WebPadPlugged,_WebPadGone,_WebPadRead,_WebBufferedBytes,_WebTyped,_WebTableProblem,_WebPictureCurrent,_GlimbosRecordingSoFar,_GlimbosRecordingSoFarSize]
    -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,stringToUTF8,UTF8ToString]
    --js-library ${WEB_DIR}/library.js)
target_link_options(glimbos PRIVATE ${WEB_LINK_OPTIONS})
set_property(TARGET glimbos APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/library.js)
# Debian's emscripten runs its JavaScript tools on the system's node
# modules.
set_property(TARGET glimbos PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The page and the data files beside the program: the page's own files as
# they are in site/ (the JavaScript without its comment lines), the data
# files, the icons for its manifest, and the service worker that keeps
# them all for playing offline, stamped with their version. A file of the
# page is named in PAGE_FILES once.
set(GLIMBOS_WEB_ICONS "" CACHE PATH "The folder that holds the page's icon-192.png and icon-512.png")
if(NOT EXISTS "${GLIMBOS_WEB_ICONS}/icon-192.png" OR NOT EXISTS "${GLIMBOS_WEB_ICONS}/icon-512.png")
  message(FATAL_ERROR "GLIMBOS_WEB_ICONS must name a folder with icon-192.png and icon-512.png (mkdata --page-icons)")
endif()
set(PAGE_FILES index.html page.js pads.js recordings.js manifest.webmanifest)
set(OTHER_SOURCES ${GLIMBOS_WEB_DATA}/SPRITES.DAT ${GLIMBOS_WEB_DATA}/LEVELS.DAT ${GLIMBOS_WEB_ICONS}/icon-192.png
    ${GLIMBOS_WEB_ICONS}/icon-512.png)
set(KEPT_FILES ${PAGE_FILES} SPRITES.DAT LEVELS.DAT icon-192.png icon-512.png glimbos.js glimbos.wasm)
set(SITE_FILES)
foreach(file ${PAGE_FILES})
  if(file MATCHES "\\.js$")
    set(copy ${CMAKE_COMMAND} -DINPUT=${WEB_DIR}/site/${file} -DOUTPUT=${SITE_DIR}/${file} -P
             ${WEB_DIR}/strip_comments.cmake)
  else()
    set(copy ${CMAKE_COMMAND} -E copy ${WEB_DIR}/site/${file} ${SITE_DIR})
  endif()
  add_custom_command(OUTPUT ${SITE_DIR}/${file} COMMAND ${copy} DEPENDS ${WEB_DIR}/site/${file} ${WEB_DIR}/strip_comments.cmake
                     VERBATIM)
  list(APPEND SITE_FILES ${SITE_DIR}/${file})
endforeach()
set(OTHER_FILES)
foreach(file ${OTHER_SOURCES})
  get_filename_component(name ${file} NAME)
  list(APPEND OTHER_FILES ${SITE_DIR}/${name})
endforeach()
add_custom_command(
  OUTPUT ${OTHER_FILES}
  COMMAND ${CMAKE_COMMAND} -E copy ${OTHER_SOURCES} ${SITE_DIR}
  DEPENDS ${OTHER_SOURCES}
  COMMENT "The data files and the icons into site/")
list(APPEND SITE_FILES ${OTHER_FILES})
string(REPLACE ";" "|" KEPT_LIST "${KEPT_FILES}")
add_custom_command(
  OUTPUT ${SITE_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE_DIR} -DFILES=${KEPT_LIST} -DINPUT=${WEB_DIR}/site/service-worker.js
          -DOUTPUT=${SITE_DIR}/service-worker.js -P ${WEB_DIR}/stamp_worker.cmake
  DEPENDS ${SITE_FILES} ${SITE_DIR}/glimbos.js ${WEB_DIR}/site/service-worker.js ${WEB_DIR}/stamp_worker.cmake glimbos
  COMMENT "The service worker, stamped with the site's version"
  VERBATIM)
add_custom_target(site ALL DEPENDS ${SITE_FILES} ${SITE_DIR}/service-worker.js)
