# Builds the small project beside this file in WORK with GENERATOR and changes its tests between
# builds: each build's checked program holds the tests that bear the label then, without a
# configure by hand; with Ninja, an edit that leaves the labels as they were configures nothing.
#   cmake -DSCRIPTS=<scripts folder> -DWORK=<folder> -DGENERATOR=<name> [-DMAKE_PROGRAM=<path>]
#         -P run.cmake
# The time limits of the configure and the builds only end one that hangs, long after the slowest
# machine would have finished it.
foreach(arg SCRIPTS WORK GENERATOR)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "run.cmake: give -D${arg}=...")
  endif()
endforeach()
set(src ${WORK}/src)
set(bin ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${src})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt ${CMAKE_CURRENT_LIST_DIR}/a_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/b_test.cpp DESTINATION ${src})
set(make "")
if(DEFINED MAKE_PROGRAM)
  set(make -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin} -G ${GENERATOR} ${make} -DZV_SCRIPTS=${SCRIPTS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 900)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${out}")
endif()

# Builds, and fails unless the checked program holds the tests named, and CMake configured again
# or not as `configures` says (ANY: either).
function(build step configures)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${bin} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out TIMEOUT 900)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${step}: the build failed:\n${out}")
  endif()
  file(STRINGS ${bin}/checked_program.txt held)
  if(NOT "${held}" STREQUAL "${ARGN}")
    message(FATAL_ERROR "${step}: the checked program holds \"${held}\", not \"${ARGN}\"")
  endif()
  string(FIND "${out}" "Configuring done" at)
  if(configures STREQUAL "YES" AND at LESS 0)
    message(FATAL_ERROR "${step}: the build did not configure again:\n${out}")
  elseif(configures STREQUAL "NO" AND at GREATER_EQUAL 0)
    message(FATAL_ERROR "${step}: the build configured again:\n${out}")
  endif()
  # What the next step writes is newer than everything this build wrote.
  file(TOUCH ${WORK}/built)
endfunction()

# Writes a test's text anew, as an editor saves it, until the file system tells it from the last
# build (whose time it may share at first).
function(edit name text)
  foreach(try RANGE 200)
    file(WRITE ${src}/${name} "${text}")
    execute_process(COMMAND find ${src}/${name} -newer ${WORK}/built OUTPUT_VARIABLE newer)
    if(NOT newer STREQUAL "")
      return()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.01)
  endforeach()
  message(FATAL_ERROR "${name} is no newer than the last build")
endfunction()

set(label "// Circuit test: run once more against the core with the shortcut checks on.\n")
set(edits ANY)
if(GENERATOR MATCHES "Ninja")
  set(edits NO)
endif()
build("the first build" NO a_test.cpp)
edit(b_test.cpp "${label}int b = 1;\n")
build("b gained the label" YES a_test.cpp b_test.cpp)
edit(b_test.cpp "${label}int b = 2;\n")
build("b changed, labelled still" ${edits} a_test.cpp b_test.cpp)
edit(a_test.cpp "int a = 1;\n")
build("a lost the label" YES b_test.cpp)
edit(a_test.cpp "int a = 2;\n")
build("a changed, unlabelled still" ${edits} b_test.cpp)
file(REMOVE_RECURSE ${WORK})
