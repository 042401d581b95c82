# The power fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump, the letters of
# the wires that matter and the fault message (tests/families/power/fixtures.cpp builds
# the same circuits and runs the same checks in-process).
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

zv_family_fixture(power three_phase power_three_phase.cad ARGS --ticks 1 EXPECT 1=1 2=2 3=3 4=N 5=P)
zv_family_fixture(power fuse power_fuse.cad ARGS --ticks 1 EXPECT 3=1)
zv_family_fixture(power fuse_blown power_fuse.cad ARGS --ticks 2 --click=-F@2 EXPECT 1=1 3=0)
zv_family_fixture(power fuse_blown_later power_fuse.cad ARGS --ticks 4 --click=-F@2 EXPECT 1=1 3=0)
zv_family_fixture(power short_circuit power_short_circuit.cad ARGS --ticks 1 FAULT "Se ha producido un cortocircuito")
zv_family_fixture(power earth_leakage power_earth_leakage.cad ARGS --ticks 1 FAULT "Se ha producido una derivaci")
zv_family_fixture(power junction power_junction.cad ARGS --ticks 1 EXPECT 1=1 2=1 3=0 4=1 7=1)
zv_family_fixture(power converters power_converters.cad ARGS --ticks 1 EXPECT 5=1 6=N 12=+ 13=- 17=+ 19=0 20=+)
