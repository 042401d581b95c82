# The starters fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/starters/fixtures.cpp builds the circuits). A
# motor's prev is its run state drawn (0 stopped, 1 forward, 2 reverse). Of a controlled or
# reversing soft starter: state the run state, value the run command seen at the last pass 7,
# nets the net records 3..9 with the ramp counter in ticks fifth and the ramp phase sixth.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Stator resistors: -Q1 (4) feeds the motor -M1 (33) through the resistors -R1 (17-19), which
# pass the dropped phases; -Q2 (20) bypasses them and the motor sees the line.
zv_family_fixture(starters resistors_idle starters_resistors.cad ARGS --ticks 2
  EXPECT 4.state=0 33.prev=0 17.state=0)
zv_family_fixture(starters resistors_start starters_resistors.cad ARGS --ticks 3 --click=-Q1@1
  EXPECT 17.terms=1R0000000 18.terms=2S0000000 19.terms=3T0000000 33.terms=RSTP00000 33.prev=1)
zv_family_fixture(starters resistors_bypassed starters_resistors.cad ARGS --ticks 5 --click=-Q1@1 --click=-Q2@3
  EXPECT 20.state=1 17.terms=110000000 17.state=0 33.terms=123P00000 33.prev=1)

# Autotransformer: -Q1 (4) feeds the line of -T1 (8): its star ends read 'Y', 'y', 'y' while
# the star switch -Q3 (12) is open; closed, the windings run (state 1) and -Q2 (24) takes the
# taps to the motor -M1 (28), which turns forward.
zv_family_fixture(starters autotransformer_open_star starters_autotransformer.cad ARGS --ticks 2 --click=-Q1@1
  EXPECT 8.state=0 8.terms=123Yyy123 12.terms=Yyy000000 28.prev=0)
zv_family_fixture(starters autotransformer_running starters_autotransformer.cad
  ARGS --ticks 4 --click=-Q1@1 --click=-Q3@2 --click=-Q2@2
  EXPECT 8.state=1 8.prev=1 12.terms=YYYYYY000 28.terms=123P00000 28.prev=1)

# Soft starters. -S1 runs the controlled unit -G1 (6, ramps of 2 s) and its power section (16)
# drives -M1 (22): five ticks into the start ramp the counter holds 15; after twenty ticks the
# ramp is complete and the counter holds the stop ticks; -S1 off at tick 21 starts the stop
# ramp, which ends in its twentieth tick.
zv_family_fixture(starters soft_start_ramp starters_soft.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 6.state=1 6.value=1 6.nets=4,-2,-2,-2,15,0,-2 16.state=1 16.terms=123123000 22.prev=1)
zv_family_fixture(starters soft_running starters_soft.cad ARGS --ticks 20 --click=-S1@1
  EXPECT 6.state=1 6.nets=4,-2,-2,-2,20,1,-2 22.prev=1)
zv_family_fixture(starters soft_stop_ramp starters_soft.cad ARGS --ticks 25 --click=-S1@1 --click=-S1@21
  EXPECT 6.state=1 6.value=0 6.nets=4,-2,-2,-2,15,1,-2 16.state=1 22.prev=1)
zv_family_fixture(starters soft_stopped starters_soft.cad ARGS --ticks 45 --click=-S1@1 --click=-S1@21
  EXPECT 6.state=0 6.nets=4,-2,-2,-2,0,0,-2 16.state=0 16.terms=123ZZZ000 22.prev=0)
# -S2 runs the reversing unit -G2 (37) forward and -M2 (51) turns forward; -S2 off and -S3 on
# in one tick turn it over without a ramp or a fault; both on at once is no command
# (interlock), and with a stop time of 0 the unit stops at once.
zv_family_fixture(starters reversing_forward starters_soft.cad ARGS --ticks 14 --click=-S2@1
  EXPECT 37.state=1 47.terms=123123000 51.prev=1)
zv_family_fixture(starters reversing_reverse starters_soft.cad
  ARGS --ticks 17 --click=-S2@1 --click=-S2@15 --click=-S3@15
  EXPECT 37.state=2 37.nets=17,18,-2,-2,0,1,-2 47.state=2 47.terms=123132000 51.prev=2)
zv_family_fixture(starters reversing_interlock starters_soft.cad ARGS --ticks 17 --click=-S2@1 --click=-S3@15
  EXPECT 37.state=0 37.value=0 47.state=0 51.prev=0)

# The 999-slot sheet: no fault, the first cells run (motor behind the resistors on 'R', 'S',
# 'T'; autotransformer star closed; soft starter and its controller running).
zv_family_fixture(starters bench_sheet starters_bench_999.cad ARGS --ticks 25
  EXPECT 14.terms=RST000000 14.prev=1 19.state=1 32.state=1 36.prev=1 41.state=1 85.state=1)

# Every type code, unwired: nothing runs.
zv_family_fixture(starters kinds starters_kinds.cad ARGS --ticks 2
  EXPECT 0.state=0 1.state=0 2.state=0 3.state=0 4.state=0 5.state=0)

# The resistor starter with the far ends of the first two resistors joined: with -Q1 closed the
# joined net (21..28, 36) carries phase 1 behind one resistor whatever the slot order and the
# motor (33) stands; -Q2 closed as well joins two phases.
zv_family_fixture(starters resistors_joined starters_resistors_joined.cad ARGS --ticks 3 --click=-Q1@1
  EXPECT 33.terms=RRTP00000 33.prev=0 21.pot=R 36.pot=R)
zv_family_fixture(starters resistors_joined_bypassed starters_resistors_joined.cad
  ARGS --ticks 5 --click=-Q1@1 --click=-Q2@3
  FAULT "Se ha producido un cortocircuito")

# The autotransformer starter with its first star end wired to its tap: with -Q1 closed that
# end (9) carries L1 and the other star ends (10, 11) nothing, -T1 (8) marks no star point.
zv_family_fixture(starters autotransformer_tap_on_star starters_autotransformer_tap_on_star.cad
  ARGS --ticks 3 --click=-Q1@1
  EXPECT 8.state=0 9.pot=1 10.pot=0 11.pot=0)
