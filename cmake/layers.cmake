# The game core is built in layers, each a static library of its own folder:
#
#   ports     records, numbers and dice, service interfaces, control catalogues (bottom)
#   rules     files, reference data, campaign, night, the network messages
#   windows   the window procedures: situation display, command bar, panels, dialogs
#   opponent  the computer opponent
#
# A layer sees its own folder and the folders of the layers it links, nothing else: each layer's
# include root is a folder of the build that holds only a link to that layer's sources. An
# include of a higher layer ("windows/..." from a rule) then fails to compile with "No such file
# or directory". Code above the core (the Qt front end, tools, tests) sees the whole source tree.
function(kav_core_layer name folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
