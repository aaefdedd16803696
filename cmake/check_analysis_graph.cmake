# Prints which folders of src/analysis include which, and fails when an
# include runs back up the layers below. A file directly in src/analysis is a
# folder of its own, named after the file.
# Run as: cmake -DSRC=<source dir>/src -P check_analysis_graph.cmake
cmake_minimum_required(VERSION 3.20)

# The layers, lowest first. A folder includes headers of its own and of lower
# layers only; the folders of one layer include nothing of each other.
set(layers
  "RecordLayout"
  "WindowProfile"
  "WindowTexts"
  "ContainerRegistry"
  "AnalysisWindow"
  "databases"
  "WindowFrame"
  "duplicates savedgroup"
  "check"
  "entry"
  "sort"
  "filter random records"
  "variation"
  "Operations")

set(index 0)
foreach(layer ${layers})
  math(EXPR index "${index} + 1")
  string(REPLACE " " ";" members "${layer}")
  foreach(m ${members})
    set(layer_of_${m} ${index})
  endforeach()
endforeach()

# The folder of a path below src/analysis.
function(folder_of path out)
  string(REGEX REPLACE "/.*" "" first "${path}")
  if(first STREQUAL path)
    string(REGEX REPLACE "\\.[^.]*$" "" first "${first}")
  endif()
  set(${out} "${first}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}/analysis" "${SRC}/analysis/*.h" "${SRC}/analysis/*.cpp")
list(SORT files)
set(folders "")
set(bad "")
foreach(f ${files})
  folder_of("${f}" from)
  list(APPEND folders ${from})
  if(NOT DEFINED layer_of_${from})
    string(APPEND bad "${f}: the folder ${from} stands in no layer\n")
  endif()
  file(STRINGS "${SRC}/analysis/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"analysis/")
  foreach(l ${lines})
    string(REGEX REPLACE ".*\"analysis/([^\"]*)\".*" "\\1" header "${l}")
    folder_of("${header}" to)
    if(to STREQUAL from)
      continue()
    endif()
    list(APPEND includes_${from} ${to})
    if(NOT DEFINED layer_of_${to} OR NOT DEFINED layer_of_${from} OR NOT layer_of_${to} LESS layer_of_${from})
      string(APPEND bad "${f}: ${l}\n")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES folders)

# The graph, lowest layer first; a folder in no layer comes last, marked "?".
set(graph "")
set(shown "")
set(index 0)
foreach(layer ${layers} "?")
  math(EXPR index "${index} + 1")
  if(layer STREQUAL "?")
    set(members ${folders})
    list(REMOVE_ITEM members ${shown})
    set(index "?")
  else()
    string(REPLACE " " ";" members "${layer}")
  endif()
  foreach(m ${members})
    if(NOT m IN_LIST folders)
      continue()
    endif()
    list(APPEND shown ${m})
    set(targets ${includes_${m}})
    if(targets)
      list(REMOVE_DUPLICATES targets)
      list(SORT targets)
      string(JOIN ", " targets ${targets})
      string(APPEND graph "  ${index} ${m} -> ${targets}\n")
    else()
      string(APPEND graph "  ${index} ${m}\n")
    endif()
  endforeach()
endforeach()
message("Includes between the folders of src/analysis, lowest layer first:\n${graph}")

if(bad)
  message(FATAL_ERROR "Includes that run back up the layers of src/analysis:\n${bad}")
endif()
