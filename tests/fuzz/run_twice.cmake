# A fuzz target run twice through run.cmake in one folder, with an input left in its corpus
# between the runs as an earlier run leaves what it adds: both runs must read the same inputs,
# the files of SEEDS and nothing else (libFuzzer's count of what it read, and their sizes).
#   cmake -DTARGET=<program> -DRUNS=<n> -DWORK=<folder> -DSEEDS=<folder> -P run_twice.cmake
set(args -DTARGET=${TARGET} -DRUNS=${RUNS} -DWORK=${WORK} -DSEEDS=${SEEDS} -P ${CMAKE_CURRENT_LIST_DIR}/run.cmake)
foreach(run 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} failed:\n${out}")
  endif()
  string(REGEX MATCH "seed corpus: files: ([0-9]+) min: [0-9]+b max: [0-9]+b total: [0-9]+b" read${run} "${out}")
  if(NOT read${run})
    message(FATAL_ERROR "run ${run} does not say what it read:\n${out}")
  endif()
  set(files${run} ${CMAKE_MATCH_1})
  file(WRITE ${WORK}/corpus/left-by-an-earlier-run "an input an earlier run added")
endforeach()
file(GLOB_RECURSE seeds LIST_DIRECTORIES false ${SEEDS}/*)
list(LENGTH seeds count)
if(NOT files1 EQUAL count OR NOT read2 STREQUAL read1)
  message(FATAL_ERROR "the runs read other inputs than the ${count} files of ${SEEDS}:\n  first: ${read1}\n  second: ${read2}")
endif()
message("both runs read the ${count} files of ${SEEDS} alone: ${read1}")
