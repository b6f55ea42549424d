# The command lines README.md shows, as a newcomer types them on a fresh clone after its two
# set-up commands: from a folder whose build/ is the build and whose docs/ and scripts/ are the
# sources', every headless runner's line (build/tools/...) is run exactly as written and must
# exit 0; every other command's program must be there. Run by CTest with -DREADME=<README.md>
# -DSOURCE=<source folder> -DBUILD=<build folder> -DWORK=<scratch folder> -DGAME_BUILT=ON|OFF (a
# build without the front end, as the sanitizer build, has no build/stage/kavrolund and no network
# soak).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The example script of docs/night-script.md is the shipped docs/examples/night.txt, which the
# README's night runs.
file(STRINGS ${SOURCE}/docs/night-script.md doc)
set(inExample OFF)
set(example "")
foreach(line IN LISTS doc)
  if(line MATCHES "^Example \\(`docs/examples/night.txt`")
    set(inExample ON)
  elseif(inExample AND line MATCHES "^    (.*)$")
    list(APPEND example "${CMAKE_MATCH_1}")
  elseif(inExample AND example)
    break()
  endif()
endforeach()
file(STRINGS ${SOURCE}/docs/examples/night.txt shipped)
if(NOT example OR NOT example STREQUAL shipped)
  message(FATAL_ERROR "docs/night-script.md's example is not docs/examples/night.txt:\n${example}\n${shipped}")
endif()
file(CREATE_LINK ${BUILD} ${WORK}/build SYMBOLIC)
foreach(entry docs scripts tests)
  file(CREATE_LINK ${SOURCE}/${entry} ${WORK}/${entry} SYMBOLIC)
endforeach()

file(STRINGS ${README} lines)
set(ran 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^    (build|scripts)/")
    continue()
  endif()
  # The command without its trailing comment.
  string(REGEX REPLACE "#.*$" "" command "${line}")
  string(STRIP "${command}" command)
  separate_arguments(words UNIX_COMMAND "${command}")
  list(GET words 0 program)
  # Of the build, a build without the front end has only the headless runners.
  if(NOT GAME_BUILT AND program MATCHES "^build/" AND NOT program MATCHES "^build/tools/")
    continue()
  endif()
  if(NOT EXISTS ${WORK}/${program})
    message(FATAL_ERROR "README.md shows ${program}, which is not there: ${command}")
  endif()
  if(NOT command MATCHES "^build/tools/")
    continue()
  endif()
  execute_process(COMMAND ${words} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "README.md's \"${command}\" gave exit code ${result}:\n${output}${errors}")
  endif()
  math(EXPR ran "${ran} + 1")
endforeach()
if(ran LESS 2)
  message(FATAL_ERROR "README.md shows ${ran} runner command lines; kav_night's and kav_campaign's were expected")
endif()
file(REMOVE_RECURSE ${WORK})
