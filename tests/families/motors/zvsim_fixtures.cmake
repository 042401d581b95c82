# The motors fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/motors/fixtures.cpp builds the circuits). prev of a
# motor is the run state drawn: 0 stopped, 1 forward, 2 reverse; a contactor's terms are the
# letters at its line and load terminals.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Direct-on-line: start button -S1 (22) picks up coil -KM1 (28), which holds through its own
# contact (23); contactor -KM1 (8) closes one tick later and motor -M1 (12) turns forward.
zv_family_fixture(motors dol_idle motors_direct_on_line.cad ARGS --ticks 1
  EXPECT 8.state=0 12.prev=0 12.terms=ZZZP00000)
zv_family_fixture(motors dol_running motors_direct_on_line.cad ARGS --ticks 3 --click=-S1@1 --release=-S1@2
  EXPECT 8.state=1 8.terms=123123000 12.prev=1 28.state=1)
# Stop button -S0 (17) held through ticks 4 and 5: the coil drops, the motor stands from tick 6.
zv_family_fixture(motors dol_stopped motors_direct_on_line.cad
  ARGS --ticks 6 --click=-S1@1 --release=-S1@2 --click=-S0@4 --release=-S0@6
  EXPECT 8.state=0 12.prev=0 28.state=0)
# A quick click of -S0 (one tick at the default speed) stops it too, although the hold contact
# (23) lies before its coil (28) in slot order.
zv_family_fixture(motors dol_stop_click motors_direct_on_line.cad
  ARGS --ticks 10 --click=-S1@2 --release=-S1@4 --click=-S0@7 --release=-S0@8
  EXPECT 8.state=0 12.prev=0 12.terms=ZZZP00000 28.state=0 23.state=0)

# Reversing: -S1 closes -KM1 (17), forward; -S1 off and -S2 on closes -KM2 (18) with L1 and L3
# exchanged, reverse; both at once join two phases.
zv_family_fixture(motors reversing_forward motors_reversing.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 17.state=1 18.state=0 31.terms=123P00000 31.prev=1)
zv_family_fixture(motors reversing_reverse motors_reversing.cad ARGS --ticks 6 --click=-S1@1 --click=-S1@3 --click=-S2@4
  EXPECT 17.state=0 18.state=1 31.terms=321P00000 31.prev=2)
zv_family_fixture(motors reversing_both motors_reversing.cad ARGS --ticks 3 --click=-S1@1 --click=-S2@1
  FAULT "Se ha producido un cortocircuito")

# Star-delta: -S1 starts -KM1 (17), the timer -KT1 and, through the timer's delayed NC contact,
# the star contactor -KM3 (37): the motor (21) turns in star with W2 U2 V2 at 'Y'; after the
# five ticks of the timer the delta contactor -KM2 (36) takes over.
zv_family_fixture(motors star_delta_star motors_star_delta.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 17.state=1 37.state=1 36.state=0 21.terms=123PYYY00 21.prev=1)
zv_family_fixture(motors star_delta_delta motors_star_delta.cad ARGS --ticks 8 --click=-S1@1
  EXPECT 17.state=1 37.state=0 36.state=1 21.terms=123P12300 21.prev=1)
# The same starter drawn otherwise: the power circuit from the motor up to the supply (-KM1 22,
# -KM2 3, -KM3 2, -M1 18), every slot reversed (-KM1 54, -KM2 35, -KM3 34, -M1 50) and
# shuffled (-KM1 6, -KM2 32, -KM3 69, -M1 70): star, delta held for several ticks, and -S1
# switched off again before tick 13 stops it.
zv_family_fixture(motors star_delta_reversed_power_star motors_star_delta_reversed_power.cad
  ARGS --ticks 3 --click=-S1@1 EXPECT 22.state=1 2.state=1 3.state=0 18.terms=123PYYY00 18.prev=1)
zv_family_fixture(motors star_delta_reversed_power_delta motors_star_delta_reversed_power.cad
  ARGS --ticks 12 --click=-S1@1 EXPECT 22.state=1 2.state=0 3.state=1 18.terms=123P12300 18.prev=1)
zv_family_fixture(motors star_delta_reversed_star motors_star_delta_reversed.cad
  ARGS --ticks 3 --click=-S1@1 EXPECT 54.state=1 34.state=1 35.state=0 50.terms=123PYYY00 50.prev=1)
zv_family_fixture(motors star_delta_reversed_delta motors_star_delta_reversed.cad
  ARGS --ticks 12 --click=-S1@1 EXPECT 54.state=1 34.state=0 35.state=1 50.terms=123P12300 50.prev=1)
zv_family_fixture(motors star_delta_reversed_stop motors_star_delta_reversed.cad
  ARGS --ticks 14 --click=-S1@1 --click=-S1@13 EXPECT 54.state=0 34.state=0 35.state=0 50.prev=0)
zv_family_fixture(motors star_delta_shuffled_star motors_star_delta_shuffled.cad
  ARGS --ticks 3 --click=-S1@1 EXPECT 6.state=1 69.state=1 32.state=0 70.terms=123PYYY00 70.prev=1)
zv_family_fixture(motors star_delta_shuffled_delta motors_star_delta_shuffled.cad
  ARGS --ticks 12 --click=-S1@1 EXPECT 6.state=1 69.state=0 32.state=1 70.terms=123P12300 70.prev=1)

# The 999-slot sheet with -KM1 picked up and -Q1 closed: no fault, the first cell's motor runs.
zv_family_fixture(motors bench_sheet motors_bench_999.cad ARGS --ticks 3 --click=-S1@1 --click=-Q1@1
  EXPECT 11.state=1 12.terms=000*00000 12.pot=1 15.prev=1)

# Every motor fed straight from supplies (motors_kinds.cad): three-phase (0), as single-phase
# with W1 floating (9), star-delta in delta (17), Dahlander low reverse (32), two-speed high
# forward (44), wound rotor with its rotor in star (56), single-phase (68), capacitor motor
# reversed (75), d.c. motors (86, 93) and the brake (104, energised).
zv_family_fixture(motors kinds motors_kinds.cad ARGS --ticks 2
  EXPECT 0.prev=1 9.terms=1NZP00000 9.prev=1 17.prev=1 32.prev=2 32.value=2 44.prev=3 44.value=3
         56.terms=123PYYY00 56.prev=1 68.prev=1 75.prev=2 86.prev=1 93.prev=1 104.state=1 104.prev=1)

# Wound-rotor motor with its rotor terminal K wired to L1 ahead of -Q1: with -Q1 closed the
# motor -M1 (9) reads 1 2 3 on the stator and L1 on K, writes no star point and stands; the
# wires of L and M (16, 17) carry nothing, whatever the slot order.
zv_family_fixture(motors wound_rotor_own_phase motors_wound_rotor_own_phase.cad ARGS --ticks 3 --click=-Q1@1
  EXPECT 9.terms=123P10000 9.prev=0 16.pot=0 17.pot=0)
