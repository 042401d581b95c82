# One fuzz target's run in the suite (CMakeLists.txt here): a fixed number of runs from a fixed
# seed over the hostile files alone. What the target adds to its corpus goes to a folder of the
# build that is emptied first, so that every run starts from the same inputs, whatever ran in
# this build folder before it; what it finds fails the run and is left in WORK.
#   cmake -DTARGET=<program> -DRUNS=<n> -DWORK=<folder> -DSEEDS=<folder> -P run.cmake
foreach(v TARGET RUNS WORK SEEDS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run.cmake needs -D${v}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(COMMAND ${TARGET} -seed=1 -runs=${RUNS} -rss_limit_mb=4096 -artifact_prefix=${WORK}/
                        ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TARGET} failed (${result}); what it found is in ${WORK}")
endif()
