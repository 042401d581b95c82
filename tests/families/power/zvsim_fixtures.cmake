# The power fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump, the letters of
# the wires that matter and the fault message (tests/families/power/fixtures_test.cpp builds
# the same circuits and runs the same checks in-process).
set(ZV_POWER_DATA ${CMAKE_CURRENT_LIST_DIR}/../../data)
set(ZV_POWER_CHECK ${CMAKE_CURRENT_LIST_DIR}/zvsim_check.cmake)

function(zv_power_fixture name file)
  cmake_parse_arguments(P "" "FAULT" "ARGS;EXPECT" ${ARGN})
  if(NOT P_FAULT)
    set(P_FAULT none)
  endif()
  foreach(zoom 3 2.7)
    string(REPLACE "." "_" z ${zoom})
    add_test(NAME zvsim_power_${name}_zoom${z}
      COMMAND ${CMAKE_COMMAND} -DZVSIM=$<TARGET_FILE:zvsim> -DFILE=${ZV_POWER_DATA}/${file}
              "-DARGS=${P_ARGS};--zoom;${zoom}" "-DEXPECT=${P_EXPECT}" "-DFAULT=${P_FAULT}"
              -P ${ZV_POWER_CHECK})
  endforeach()
endfunction()

zv_power_fixture(three_phase power_three_phase.cad ARGS --ticks 1 EXPECT 1=1 2=2 3=3 4=N 5=P)
zv_power_fixture(fuse power_fuse.cad ARGS --ticks 1 EXPECT 3=1)
zv_power_fixture(fuse_blown power_fuse.cad ARGS --ticks 2 --click=-F@2 EXPECT 1=1 3=0)
zv_power_fixture(fuse_blown_later power_fuse.cad ARGS --ticks 4 --click=-F@2 EXPECT 1=1 3=0)
zv_power_fixture(short_circuit power_short_circuit.cad ARGS --ticks 1 FAULT "Se ha producido un cortocircuito")
zv_power_fixture(earth_leakage power_earth_leakage.cad ARGS --ticks 1 FAULT "Se ha producido una derivaci")
zv_power_fixture(junction power_junction.cad ARGS --ticks 1 EXPECT 1=1 2=1 3=0 4=1 7=1)
zv_power_fixture(converters power_converters.cad ARGS --ticks 1 EXPECT 5=1 6=N 12=+ 13=- 17=+ 19=0 20=+)
