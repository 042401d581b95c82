# The PLC modules fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the
# dump fields that matter (tests/families/plc/fixtures.cpp builds the circuits). A
# module's state is its supply (S7-1200, CPU, supply blocks) or its on state (I/O modules),
# value of an input module the state it last handed on to the ladder, aux its powered flag
# and the state it took at its last pass 7.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# S7-1200 "PLC" (0) supplied; the switch -S1 (7) off: the coil -K1 (15) at Q0.0 stays out and
# the output, being off, writes nothing into its wire (14).
zv_family_fixture(plc s7_idle plc_s7_1200.cad ARGS --ticks 2
  EXPECT 0.state=1 7.state=0 14.pot=0 15.state=0 20.state=0)
# -S1 closed at tick 1: I0.0 takes '+' from L+, the contact I0.0 (20) and the assign Q0.0
# (22) follow, Q0.0 passes the '1' of 1L to the coil, which picks up.
zv_family_fixture(plc s7_switched plc_s7_1200.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 0.state=1 4.pot=+ 9.pot=- 14.pot=1 15.state=1 20.state=1 22.state=1)

# CPU (0) fed 1/N feeds '+' and '-'; the input module I1 (8) is powered through its 1M block
# (12); -S1 (6) closed at tick 1: I1 on, the rung's contact I1 (21) and assign Q1 (23), the
# output module Q1 (15) feeds '+' into its net (16) and the coil -K1 (17) picks up. The 1L
# block (24) sees its '1'.
zv_family_fixture(plc io_idle plc_io_modules.cad ARGS --ticks 2
  EXPECT 0.state=1 0.terms=1N+-00000 8.state=0 8.aux=1,0,0,0 12.state=1 15.state=0 16.pot=0 17.state=0 24.state=1)
zv_family_fixture(plc io_switched plc_io_modules.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 8.state=1 8.value=1 21.state=1 23.state=1 15.state=1 16.pot=+ 17.state=1)

# Start/stop ladders, drawn modules first and the ladder last. On the CPU: -S1 (7) and the NC
# -S0 (10) at the input modules I1 (9) and I2 (12); the rung's hold contact Q1 (35) and assign
# Q1 (41); the output module Q1 (19) feeds its wire (20), the relay -K1 (21) and the lamp -H1
# (23). A one-tick click of -S1 starts it and keeps it on; a one-tick click of -S0 stops it.
zv_family_fixture(plc start_stop_running plc_start_stop.cad ARGS --ticks 5 --click=-S1@2 --release=-S1@3
  EXPECT 9.state=0 9.value=0 12.value=1 35.state=1 41.state=1 19.state=1 20.pot=+ 21.state=1 23.state=1)
zv_family_fixture(plc start_stop_click plc_start_stop.cad
  ARGS --ticks 10 --click=-S1@2 --release=-S1@3 --click=-S0@7 --release=-S0@8
  EXPECT 12.state=1 12.value=1 35.state=0 41.state=0 19.state=0 20.pot=0 21.state=0 23.state=0)
# The same ladder on the S7-1200 (hold contact 28, assign 34, -K1 17, -H1 21) and on the LOGO!
# (hold contact 27, assign 33, -K1 16, -H1 20): a one-tick click of -S0 stops either.
zv_family_fixture(plc s7_start_stop_click plc_s7_start_stop.cad
  ARGS --ticks 10 --click=-S1@2 --release=-S1@3 --click=-S0@7 --release=-S0@8
  EXPECT 0.state=1 28.state=0 34.state=0 17.state=0 21.state=0)
zv_family_fixture(plc logo_start_stop_click plc_logo_start_stop.cad
  ARGS --ticks 10 --click=-S1@2 --release=-S1@3 --click=-S0@7 --release=-S0@8
  EXPECT 27.state=0 33.state=0 16.state=0 20.state=0)

# The 999-slot sheet with every -S1 closed: no fault, the first S7-1200 cell's coil picks up.
zv_family_fixture(plc bench_sheet plc_bench_999.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 0.state=1 14.pot=1 15.state=1)
