# Runs the probe with bad arguments: each must exit with code 2 and say why on stderr.
# Usage: cmake -DZVSIM=<path of zvsim> -P bad_arguments.cmake
set(cases
  "draw|LINE,+000,+000,+010,+000|--origin|1|--scale|1"
  "draw|LINE,+000,+000,+010,+000|--origin|1,2|--scale|0"
  "draw|LINE,+000,+000,+010,+000|--origin|1,2|--scale|1|--placed|2"
  "draw|LINE,+000,+000,+010,+000|--origin|1,2|--scale|1|--bogus|1"
  "draw|--origin|1,2|--scale|1"
  "run"
  "run|a.cad|b.cad"
  "run|a.cad|--ticks|-1"
  "run|a.cad|--click|-S1"
  "run|a.cad|--dump=1"
  "run|a.cad|--clock|24:00/1"
  "run|a.cad|--clock|10:30"
  "bench|a.cad|--ticks|0"
  "render|a.cad|-o|x.png"
  "render|a.cad|--zoom|0|-o|x.png"
  "roundtrip|a.cad"
  "sheet|bogus|-o|x.cad"
  "sheet|grid|-o|x.cad|--slots|1000"
  "nosuchcommand")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" args "${c}")
  execute_process(COMMAND "${ZVSIM}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "zvsim ${args}: exit code ${rc}, expected 2")
  endif()
  if(err STREQUAL "")
    message(FATAL_ERROR "zvsim ${args}: no message on stderr")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "zvsim ${args}: unexpected output: ${out}")
  endif()
endforeach()
