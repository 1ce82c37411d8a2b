# cmake -DFOLDER=<folder> -P check_includes.cmake: fails, naming each, when an
# include of a source file below FOLDER goes around the include roots that keep
# the layers (cmake/layers.cmake): a quoted one that starts from its own folder
# ("../payments/item_row.h", "./ui.h") or names no folder ("ui.h"), since such a
# header is found beside the including file; any that climbs with "..", in
# quotes or angle brackets (<listkit/../payments/item_row.h> goes from a root's
# link to its folder up into src/); and any that names its header by an
# absolute path ("/home/.../src/payments/item_row.h"), found wherever it is.
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp ${FOLDER}/*.inc)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*([\"<])([^\">]*)[\">].*$" "\\1" opening "${line}")
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    set(spelled "<${header}>")
    set(around FALSE)
    if(header MATCHES "(^|/)\\.\\.(/|$)" OR header MATCHES "^/")
      set(around TRUE)
    endif()
    if(opening STREQUAL "\"")
      set(spelled "\"${header}\"")
      if(header MATCHES "(^|/)\\.(/|$)" OR NOT header MATCHES "/")
        set(around TRUE)
      endif()
    endif()
    if(around)
      file(RELATIVE_PATH name ${FOLDER} ${file})
      string(APPEND faults "\n  ${name}: ${spelled}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes found beside the including file, up a folder or by an absolute path, around the layers (name the header from src/):${faults}")
endif()
