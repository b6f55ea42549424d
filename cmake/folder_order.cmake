# Checks three things about the includes of the code. Run by CTest as "CoreFolderOrder"; by hand:
#   cmake -DSOURCE_DIR=<checkout> -P cmake/folder_order.cmake
#
# 1. The includes between the folders of the game core point one way: a file may include its own
#    folder and the folders listed before its own, never one listed after it. Between layers the
#    build already refuses such an include (cmake/layers.cmake); this check holds the order of the
#    folders inside a layer too, so no two folders include each other.
#
# 2. No files include each other, in any folder of the code (the core, the Qt front end, the
#    tools, the developer tools, the program, the content tables and generators, the tests, the
#    fuzzers and the benchmarks): the includes between files form no cycle. A header and the source of the
#    same name in the same folder count as one file here, since the source carries out what the
#    header declares: dice.cpp including random_sources.h while random_sources.h includes dice.h
#    is a cycle. A cycle means two files that cannot be read, changed or tested one without the
#    other; the mend is to move the shared declaration into the file it belongs to, or into a
#    small header of its own.
#
# 3. What ships includes nothing of the tests: no file of the game, its core, the runners, the
#    developer tools or the content tools includes a file under tests/. What a shipped program
#    needs of a fake belongs to the product (the headless runners' services are in
#    tools/headless/); the tests' fakes may build on it, never the other way round.
cmake_policy(VERSION 3.25)

set(KAV_FOLDER_ORDER
  ports/numbers ports/records ports/services ports ports/controls
  rules/files rules/map rules/reference rules/protocol rules/reports rules/campaign rules/night
  rules/savegame rules/week rules/net
  windows/display windows/dialogs windows/panels windows/main
  opponent)
# Every folder of the code, walked with its subfolders for the include cycles.
set(KAV_CODE_FOLDERS ports rules windows opponent ui tools devtools app content/tables content/tools tests fuzz bench)
# The folders of what ships: the game, the runners and the tools that make its content.
set(KAV_PRODUCT_FOLDERS ports rules windows opponent ui tools devtools app content)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<checkout>")
endif()
set(rank 0)
foreach(folder IN LISTS KAV_FOLDER_ORDER)
  set(rank_of_${folder} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

set(globs)
foreach(folder IN LISTS KAV_CODE_FOLDERS)
  list(APPEND globs ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${globs})
list(SORT sources)

# One pass over the files: the folder order of the core's files, the product's includes of the
# tests, and each file's includes of the code as edges between files (a header and its source
# taken as one, named without the ending).
list(JOIN KAV_PRODUCT_FOLDERS "|" product_folders)
set(wrong 0)
set(test_includes 0)
set(core_files 0)
set(units)
foreach(name IN LISTS sources)
  get_filename_component(folder ${name} DIRECTORY)
  string(REGEX REPLACE "\\.(h|cpp)$" "" unit ${name})
  list(APPEND units ${unit})
  file(STRINGS ${SOURCE_DIR}/${name} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  if(DEFINED rank_of_${folder})
    math(EXPR core_files "${core_files} + 1")
  endif()
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    if(name MATCHES "^(${product_folders})/" AND target MATCHES "^tests/")
      message(SEND_ERROR "${name}: includes ${target}: what ships includes nothing of tests/")
      math(EXPR test_includes "${test_includes} + 1")
    endif()
    if(DEFINED rank_of_${folder} AND target MATCHES "^(ports|rules|windows|opponent)[/.]")
      get_filename_component(target_folder ${target} DIRECTORY)
      if(NOT DEFINED rank_of_${target_folder})
        message(SEND_ERROR "${name}: includes ${target}, in a folder of the core that has no place in the order")
        math(EXPR wrong "${wrong} + 1")
      elseif(rank_of_${target_folder} GREATER rank_of_${folder})
        message(SEND_ERROR "${name}: includes ${target}: ${target_folder}/ stands above ${folder}/")
        math(EXPR wrong "${wrong} + 1")
      endif()
    endif()
    # The include as a file of the checkout: from the top, else beside the including file.
    if(NOT EXISTS ${SOURCE_DIR}/${target} AND EXISTS ${SOURCE_DIR}/${folder}/${target})
      set(target ${folder}/${target})
    endif()
    string(REGEX REPLACE "\\.(h|cpp)$" "" target_unit ${target})
    if(NOT target_unit STREQUAL unit AND NOT DEFINED edge_${unit}__${target_unit})
      set(edge_${unit}__${target_unit} "${name} includes ${target}")
      list(APPEND deps_${unit} ${target_unit})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES units)

# The cycles. First take away, again and again, every file whose includes are all taken away
# already, then every file left that no file left includes: what stays is the files of the
# cycles (and the few on a way from one cycle to another). From each of them, the shortest way
# through its includes back to itself is a cycle; it is reported with the includes that make it.
# On a tree without cycles nothing stays, and the check costs one pass over the includes.
set(remaining)
set(ready)
foreach(unit IN LISTS units)
  set(left_${unit} 0)
  set(used_${unit} 0)
endforeach()
foreach(unit IN LISTS units)
  set(kept)
  foreach(dep IN LISTS deps_${unit})
    if(DEFINED left_${dep})
      list(APPEND kept ${dep})
      list(APPEND users_${dep} ${unit})
    endif()
  endforeach()
  set(deps_${unit} ${kept})
  list(LENGTH kept left_${unit})
  if(left_${unit} EQUAL 0)
    list(APPEND ready ${unit})
  endif()
endforeach()
while(NOT ready STREQUAL "")
  list(POP_FRONT ready unit)
  set(gone_${unit} 1)
  foreach(user IN LISTS users_${unit})
    math(EXPR left_${user} "${left_${user}} - 1")
    if(left_${user} EQUAL 0)
      list(APPEND ready ${user})
    endif()
  endforeach()
endwhile()
foreach(unit IN LISTS units)
  if(NOT DEFINED gone_${unit})
    list(APPEND remaining ${unit})
    foreach(dep IN LISTS deps_${unit})
      if(NOT DEFINED gone_${dep})
        math(EXPR used_${dep} "${used_${dep}} + 1")
      endif()
    endforeach()
  endif()
endforeach()
foreach(unit IN LISTS remaining)
  if(used_${unit} EQUAL 0)
    list(APPEND ready ${unit})
  endif()
endforeach()
while(NOT ready STREQUAL "")
  list(POP_FRONT ready unit)
  set(gone_${unit} 1)
  foreach(dep IN LISTS deps_${unit})
    if(NOT DEFINED gone_${dep})
      math(EXPR used_${dep} "${used_${dep}} - 1")
      if(used_${dep} EQUAL 0)
        list(APPEND ready ${dep})
      endif()
    endif()
  endforeach()
endwhile()

set(cycles 0)
set(search 0)
foreach(start IN LISTS remaining)
  if(DEFINED gone_${start} OR DEFINED reported_${start})
    continue()
  endif()
  math(EXPR search "${search} + 1")
  set(queue ${start})
  set(found FALSE)
  while(NOT queue STREQUAL "" AND NOT found)
    list(POP_FRONT queue unit)
    foreach(dep IN LISTS deps_${unit})
      if(DEFINED gone_${dep} OR DEFINED reported_${dep})
        continue()
      endif()
      if(dep STREQUAL start)
        set(found TRUE)
        set(last ${unit})
        break()
      endif()
      if(NOT "${seen_${dep}}" STREQUAL "${search}")
        set(seen_${dep} ${search})
        set(came_${dep} ${unit})
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  if(NOT found)
    continue()  # on a way between cycles, not in one
  endif()
  set(cycle ${start})
  set(unit ${last})
  while(NOT unit STREQUAL start)
    list(PREPEND cycle ${unit})
    set(unit ${came_${unit}})
  endwhile()
  list(PREPEND cycle ${start})
  set(how)
  set(from)
  foreach(unit IN LISTS cycle)
    set(reported_${unit} 1)
    if(NOT from STREQUAL "")
      list(APPEND how "${edge_${from}__${unit}}")
    endif()
    set(from ${unit})
  endforeach()
  list(JOIN how ", and " how)
  message(SEND_ERROR "files that include each other: ${how}")
  math(EXPR cycles "${cycles} + 1")
endforeach()

list(LENGTH KAV_FOLDER_ORDER folder_count)
list(LENGTH sources file_count)
message(STATUS "${core_files} files in ${folder_count} folders of the core; ${wrong} includes point up")
message(STATUS "${file_count} files of the code; ${cycles} cycles of files that include each other")
message(STATUS "${test_includes} includes of tests/ in what ships")
