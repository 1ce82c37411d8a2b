# cmake -DFOLDER=<folder> -P check_includes.cmake: fails, naming each, when a
# quoted include of a source file below FOLDER starts from its own folder
# ("../payments/item_row.h", "./ui.h") or names no folder ("ui.h"): such a
# header is found beside the including file, past the include roots that keep
# the layers (cmake/layers.cmake).
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp ${FOLDER}/*.inc)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    if(header MATCHES "(^|/)\\.\\.?(/|$)" OR NOT header MATCHES "/")
      file(RELATIVE_PATH name ${FOLDER} ${file})
      string(APPEND faults "\n  ${name}: \"${header}\"")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes found beside the including file, around the layers (name the header from src/):${faults}")
endif()
