# kav_night on a game file that is not one: the file named and the loader's message on standard
# error, each line with the program's name, exit code 1
# and no output folder. Run by CTest with -DKAV_NIGHT=<program> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/bad.btl "not a game file\r\n")
execute_process(COMMAND ${KAV_NIGHT} ${WORK}/bad.btl --out ${WORK}/out
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "kav_night gave exit code ${result}, not 1: ${errors}")
endif()
if(NOT errors MATCHES "^kav_night: ${WORK}/bad.btl: the game file cannot be loaded\nkav_night: File Error!: Cannot load \\.\\.\\. ")
  message(FATAL_ERROR "kav_night did not give the loader's message: ${errors}")
endif()
if(EXISTS ${WORK}/out)
  message(FATAL_ERROR "kav_night wrote ${WORK}/out for a bad game file")
endif()
file(REMOVE_RECURSE ${WORK})
