# Fails when a source file includes a header of a layer above its own.
# Run as: cmake -DSRC=<source dir>/src -P check_layers.cmake
set(rules
  "store|kernel/|analysis/|ui/|app/|maintenance/"
  "kernel|store/|analysis/|ui/|app/|maintenance/"
  "analysis|ui/|app/|maintenance/"
  "maintenance/core|analysis/|ui/|app/|maintenance/[A-Za-z]+\\.h"
  "ui|app/|maintenance/"
  "maintenance|app/")
set(bad "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  string(JOIN "|" forbidden ${parts})
  file(GLOB_RECURSE files "${SRC}/${folder}/*.cpp" "${SRC}/${folder}/*.h")
  foreach(f ${files})
    if(folder STREQUAL "maintenance" AND f MATCHES "/maintenance/core/")
      continue()
    endif()
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${forbidden})")
    foreach(l ${lines})
      string(APPEND bad "${f}: ${l}\n")
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "Includes that run back up the layers:\n${bad}")
endif()
