# Checks that the includes between the folders of the game core point one way: a file may include
# its own folder and the folders listed before its own, never one listed after it. Between layers
# the build already refuses such an include (cmake/layers.cmake); this check holds the order of
# the folders inside a layer too, so no two folders include each other. Run by CTest as
# "CoreFolderOrder"; by hand: cmake -DSOURCE_DIR=<checkout> -P cmake/folder_order.cmake
set(KAV_FOLDER_ORDER
  ports/numbers ports/records ports/services ports ports/controls
  rules/files rules/map rules/reference rules/protocol rules/reports rules/campaign rules/night
  rules/savegame rules/week rules/net
  windows/display windows/dialogs windows/panels windows/main
  opponent)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<checkout>")
endif()
set(rank 0)
foreach(folder IN LISTS KAV_FOLDER_ORDER)
  set(rank_of_${folder} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

set(wrong 0)
set(files 0)
foreach(folder IN LISTS KAV_FOLDER_ORDER)
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    math(EXPR files "${files} + 1")
    file(STRINGS ${source} includes REGEX "^#include \"(ports|rules|windows|opponent)[/.]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
      get_filename_component(target_folder ${target} DIRECTORY)
      if(NOT DEFINED rank_of_${target_folder})
        message(SEND_ERROR "${source}: includes ${target}, in a folder of the core that has no place in the order")
        math(EXPR wrong "${wrong} + 1")
      elseif(rank_of_${target_folder} GREATER rank_of_${folder})
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        message(SEND_ERROR "${name}: includes ${target}: ${target_folder}/ stands above ${folder}/")
        math(EXPR wrong "${wrong} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
list(LENGTH KAV_FOLDER_ORDER folder_count)
message(STATUS "${files} files in ${folder_count} folders of the core; ${wrong} includes point up")
