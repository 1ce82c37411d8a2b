# The layers as the build keeps them. No target is given src/ to include from:
# each library gets an include root of its own in the build folder, holding
# links to its own folders (or single headers) of src/, so that it finds its
# own headers and, through the libraries it links, theirs, and no others. An
# include that goes up or sideways names a file its compiler cannot find.
set(KASAVEL_LAYERS ${CMAKE_BINARY_DIR}/layers)
# Made anew at each configure, so that a folder no longer a library's goes.
# The links are removed, never what they point to.
file(REMOVE_RECURSE ${KASAVEL_LAYERS})

# kasavel_include_root(target path...): the target's include root, with each
# path (a folder or a header under src/) linked at the same path in it.
function(kasavel_include_root target)
  set(root ${KASAVEL_LAYERS}/${target})
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  add_dependencies(${target} kasavel_include_check)
endfunction()

# A quoted include is looked up first beside the including file, where
# "../payments/item_row.h" or a bare name of another library's header in a
# shared folder would be found without any include root. Every quoted include
# under src/ names its header from src/ and never climbs; the build stops
# otherwise (cmake/check_includes.cmake).
file(GLOB_RECURSE KASAVEL_SOURCE_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.inc)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/includes-checked
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/includes-checked
  DEPENDS ${KASAVEL_SOURCE_FILES} ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
  COMMENT "Checking that no include under src/ goes around the layers"
  VERBATIM)
add_custom_target(kasavel_include_check DEPENDS ${CMAKE_BINARY_DIR}/includes-checked)
