# The d.c. drive fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/dc_drives/fixtures.cpp builds the circuits). A power
# part's ninth term is its output mode (0 stop, 1 forward); a control unit's ninth term is its
# run command, its value the output voltage in hundredths of a volt, its variant the set voltage.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# The circuit: power part -G1 (0) with field outputs on motor -M (13), control unit -G1 (26)
# whose run input the switch -S1 (27) joins to V+; its ready contact feeds L1 into the wire 34.
# Idle: fed and ready, V+ carries '+', no run command, outputs dead.
zv_family_fixture(dc_drives idle dc_drives_circuit.cad ARGS --ticks 2
  EXPECT 0.state=1 0.terms=123P00000 26.state=1 26.terms=110+00000 26.value=0 26.variant=50 34=1
         9=0 10=0 13.prev=0)
# Started: 1 V a tick up to the set voltage 50 V, the outputs '+' '-' '+' '-' from the first
# tick above 0 V, the motor turning forward.
zv_family_fixture(dc_drives ramp_up dc_drives_circuit.cad ARGS --ticks 10 --click=-S1@1
  EXPECT 0.terms=123P+-+-1 26.terms=11++00001 26.value=1000 9=+ 10=- 11=+ 12=- 13.prev=1)
zv_family_fixture(dc_drives at_set_voltage dc_drives_circuit.cad ARGS --ticks 60 --click=-S1@1
  EXPECT 26.value=5000 0.terms=123P+-+-1 13.prev=1)
# Stopped after 10 ticks: down 1 V a tick, still forward at 0.5 V, stopped at 0 V.
zv_family_fixture(dc_drives ramp_down dc_drives_circuit.cad ARGS --ticks 15 --click=-S1@1 --click=-S1@11
  EXPECT 26.value=500 26.terms=110+00000 0.terms=123P+-+-1 13.prev=1)
zv_family_fixture(dc_drives stopped dc_drives_circuit.cad ARGS --ticks 22 --click=-S1@1 --click=-S1@11
  EXPECT 26.value=0 0.terms=123P00000 9=0 13.prev=0)

# Every power part with its own control unit, all started: 1057 (0), 1058 (22), 1059 (52) and
# 1060 (76) forward with their units (16, 46, 70, 102) at 50 V and their motors turning.
zv_family_fixture(dc_drives kinds dc_drives_kinds.cad
  ARGS --ticks 51 --click=-S1@1 --click=-S2@1 --click=-S3@1 --click=-S4@1
  EXPECT 0.terms=1NP+-0001 22.terms=N2P+-+-01 52.terms=312P+-001 76.terms=123P+-+-1
         16.value=5000 46.value=5000 70.value=5000 102.value=5000
         9.prev=1 33.prev=1 63.prev=1 89.prev=1)

# The 999-slot sheet: every control unit but the first runs from the start, the first (26) once
# -S1 closes; no fault, the drives ramp and the motors (13, 41) turn. The sheet's size defers
# the run's start to the first tick, whose paint is the start and then the tick; the click given
# before it is that tick's, as on a small sheet, so 26 ramps one step behind 48.
zv_family_fixture(dc_drives bench_sheet dc_drives_bench_999.cad ARGS --ticks 4 --click=-S1@1
  EXPECT 26.value=400 48.value=500 0.terms=123P+-+-1 32.terms=1NP+-0001 13.prev=1 41.prev=1)
