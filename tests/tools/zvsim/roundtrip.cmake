# Reads a schematic and writes it again through the probe; the bytes must be the same.
# Usage: cmake -DZVSIM=<path of zvsim> -DIN=<file> -DOUT=<file> -P roundtrip.cmake
file(REMOVE "${OUT}")
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
execute_process(COMMAND "${ZVSIM}" roundtrip "${IN}" "${OUT}" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zvsim roundtrip: exit code ${rc}: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${IN}" "${OUT}" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "${OUT} differs from ${IN}")
endif()
