# The layer rule: a file under src/<layer>/ includes project headers of its own layer or of
# lower ones only, in the order below; and nothing outside src/platform/qt, src/dialogs and
# src/app includes Qt. Run by the build before the first object is compiled:
#   cmake -DSRC=<source folder> [-DSTAMP=<file to touch when it passes>] -P check_layers.cmake
# It lists every include that breaks the rule and fails when there is one.
set(layers platform model engine families editing dialogs app)

if(NOT SRC)
  message(FATAL_ERROR "check_layers.cmake: give -DSRC=<source folder>")
endif()
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT files)

set(faults "")
foreach(f IN LISTS files)
  string(REGEX MATCH "^[^/]+" layer "${f}")
  list(FIND layers "${layer}" rank)
  if(rank LESS 0)
    continue()
  endif()
  set(qt_allowed FALSE)
  if(f MATCHES "^(platform/qt|dialogs|app)/")
    set(qt_allowed TRUE)
  endif()
  file(STRINGS "${SRC}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(inc "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^[^/]+" inc_layer "${inc}")
      list(FIND layers "${inc_layer}" inc_rank)
      if(inc_rank GREATER rank)
        list(APPEND faults "src/${f} (${layer}) includes ${inc} (${inc_layer})")
      endif()
    elseif(NOT qt_allowed AND line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*|qt[A-Za-z]*/)")
      list(APPEND faults "src/${f} (${layer}) includes Qt: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults n)
  list(JOIN faults "\n  " text)
  list(JOIN layers " < " order)
  message(FATAL_ERROR "${n} include(s) break the layer order ${order} (a layer includes only "
                      "itself and the layers before it):\n  ${text}\nSee DESIGN.md.")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
