# Runs the probe on the net fixture and checks the net numbers of its slots, then saves the
# schematic through --save and reads the saved file back.
# Usage: cmake -DZVSIM=<path of zvsim> -DDATA=<tests/data> -DOUT=<scratch folder> -P run_nets.cmake
file(MAKE_DIRECTORY "${OUT}")
file(REMOVE "${OUT}/nets_saved.cad")
execute_process(COMMAND "${ZVSIM}" run "${DATA}/nets.cad" --ticks 2 --dump --save "${OUT}/nets_saved.cad"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zvsim run: exit code ${rc}: ${err}")
endif()
if(out MATCHES "fault:|message:")
  message(FATAL_ERROR "unexpected message:\n${out}")
endif()
# slot type name net1 net2: the chain in reverse slot order is one net, the T-join through
# the dot is one net (neutral branch and dot included), the T-join without a dot is two, the
# round terminal takes its wire's number, the inlets take their wires' numbers and hose 1,
# the links take the AND bar's number.
set(expected
  "0 4000 -W3 1 0" "1 4000 -W2 1 0" "2 4000 -W1 1 0"
  "3 4000  2 0" "4 4009  2 0" "5 4001  2 0"
  "6 4000  3 0" "7 4000  4 0"
  "8 4010  5 0" "9 4012 -X1 5 0"
  "10 4002  1 0" "11 4000  6 0" "12 4003 -H1 6 1" "13 4004 -H1 7 1" "14 4018  7 0"
  "15 10112  8 0" "16 10106  8 0" "17 10106  8 0")
foreach(e IN LISTS expected)
  string(REGEX MATCH "^([0-9]+) ([0-9]+) ([^ ]*) ([0-9]+) ([0-9]+)$" m "${e}")
  set(line "slot=${CMAKE_MATCH_1} type=${CMAKE_MATCH_2} name=${CMAKE_MATCH_3} state=[0-9-]+ pot=. terms=[^ ]+ net1=${CMAKE_MATCH_4} net2=${CMAKE_MATCH_5} value=")
  if(NOT out MATCHES "(^|\n)${line}")
    message(FATAL_ERROR "no line like \"${line}\" in:\n${out}")
  endif()
endforeach()
execute_process(COMMAND "${ZVSIM}" run "${OUT}/nets_saved.cad" --ticks 0 --dump
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
if(NOT rc2 EQUAL 0 OR NOT out2 STREQUAL out)
  message(FATAL_ERROR "the saved schematic does not run the same:\n${out2}${err2}")
endif()
