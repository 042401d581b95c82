# The circuit tests among the core tests: a core test is one by its label, a line of its own in
# its source that begins
#   // Circuit test:
#
# zv_circuit_tests(<out> <sources>...): sets <out> to those of the sources (whole paths) that bear
# the label, and has the build configure again, before it builds anything, as soon as a source
# gains or loses it. With Ninja the build reads the labels again whenever a source changed (this
# file as a script, below) and keeps their list in a file that CMake depends on, rewritten only
# when the list changes: an edit that leaves the labels as they were costs no new configure. With
# other generators the sources themselves are what CMake depends on.
#
# As a script: cmake -DLIST=<file of sources, one a line> -DOUT=<file> -P circuit_tests.cmake
# writes to OUT, one a line, the sources of LIST that bear the label, when that differs from
# what OUT holds.

function(zv_labelled_circuit_tests out)
  set(found "")
  foreach(test IN LISTS ARGN)
    file(STRINGS "${test}" label REGEX "^// Circuit test:" LIMIT_COUNT 1)
    if(label)
      list(APPEND found "${test}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The text of a list of sources, one a line.
function(zv_lines_of out)
  list(JOIN ARGN "\n" text)
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

function(zv_circuit_tests out)
  zv_labelled_circuit_tests(found ${ARGN})
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(sources_file ${CMAKE_CURRENT_BINARY_DIR}/core_test_sources.txt)
    set(labelled_file ${CMAKE_CURRENT_BINARY_DIR}/circuit_test_sources.txt)
    zv_lines_of(sources ${ARGN})
    zv_lines_of(labelled ${found})
    file(CONFIGURE OUTPUT ${sources_file} CONTENT "${sources}")
    file(CONFIGURE OUTPUT ${labelled_file} CONTENT "${labelled}")
    add_custom_command(OUTPUT ${labelled_file}
      COMMAND ${CMAKE_COMMAND} -DLIST=${sources_file} -DOUT=${labelled_file} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      DEPENDS ${ARGN} ${sources_file} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      COMMENT "Reading which core tests are circuit tests"
      VERBATIM)
    add_custom_target(zv_circuit_test_labels DEPENDS ${labelled_file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${labelled_file})
  else()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(arg LIST OUT)
    if(NOT DEFINED ${arg})
      message(FATAL_ERROR "circuit_tests.cmake: give -D${arg}=...")
    endif()
  endforeach()
  file(STRINGS "${LIST}" sources)
  zv_labelled_circuit_tests(found ${sources})
  zv_lines_of(labelled ${found})
  set(held "")
  if(EXISTS "${OUT}")
    file(READ "${OUT}" held)
  endif()
  if(NOT held STREQUAL labelled)
    file(WRITE "${OUT}" "${labelled}")
  endif()
endif()
