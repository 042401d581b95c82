# The solid-state fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the
# dump fields that matter (tests/families/solid_state/fixtures.cpp builds the circuits).
# state of a relay or contactor: 0 off, 1 on (forward), 2 reverse; prev of a motor is the run
# state drawn; terms are the letters at the terminals in their order (line, load, A1, A2, A3).
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Relays: -S1 (2) gives the d.c. relay -K1 (4) its control input, and its output wire (9)
# carries '+' to the d.c. motor -M1 (10); -S2 (15) switches the a.c. relay -K2 (17), whose load
# path passes L1 with the fed mark of load terminal 2 into the wire (22) of the motor -M2 (23).
zv_family_fixture(solid_state relays_idle solid_state_relays.cad ARGS --ticks 2
  EXPECT 4.state=0 9=0 10.prev=0 17.state=0 22=0 23.prev=0)
zv_family_fixture(solid_state relays_on solid_state_relays.cad ARGS --ticks 3 --click=-S1@1 --click=-S2@1
  EXPECT 4.state=1 4.terms=+-+000000 9=+ 10.prev=1 17.state=1 17.terms=1N1100000 22=1 22.terms=000*00000
         23.prev=1)
zv_family_fixture(solid_state relays_off_again solid_state_relays.cad
  ARGS --ticks 4 --click=-S1@1 --click=-S2@1 --click=-S1@3 --click=-S2@3
  EXPECT 4.state=0 9=0 10.prev=0 17.state=0 22=0 23.prev=0)

# Contactors: -S1 (10) switches -KM1 (14) on, motor -M1 (20) turns forward with the fed marks of
# load terminals 2, 4, 6 in its wires (17, 18, 19). -S2 (29) on A1 turns -KM2 (39) forward,
# -S3 (35) on A3 in reverse with L2 and L3 exchanged at the motor -M2 (45); both at once hold it
# off; changed over in one tick it goes straight from forward to reverse.
zv_family_fixture(solid_state contactor_on solid_state_contactors.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 14.state=1 14.terms=1231231N0 17.terms=000*00000 18.terms=0000*0000 19.terms=00000*000
         20.terms=123P00000 20.prev=1 39.state=0 45.prev=0)
zv_family_fixture(solid_state reversing_forward solid_state_contactors.cad ARGS --ticks 3 --click=-S2@1
  EXPECT 39.state=1 39.terms=1231231N0 45.terms=123P00000 45.prev=1 14.state=0 20.prev=0)
zv_family_fixture(solid_state reversing_reverse solid_state_contactors.cad ARGS --ticks 3 --click=-S3@1
  EXPECT 39.state=2 39.terms=1231320N1 43.terms=0000*0000 44.terms=00000*000 45.terms=132P00000 45.prev=2)
zv_family_fixture(solid_state reversing_interlock solid_state_contactors.cad ARGS --ticks 3 --click=-S2@1 --click=-S3@1
  EXPECT 39.state=0 39.terms=123ZZZ1N1 45.prev=0)
zv_family_fixture(solid_state reversing_change_over solid_state_contactors.cad
  ARGS --ticks 3 --click=-S2@1 --click=-S2@3 --click=-S3@3
  EXPECT 39.state=2 45.terms=123P00000 45.prev=1)
zv_family_fixture(solid_state reversing_change_over_done solid_state_contactors.cad
  ARGS --ticks 4 --click=-S2@1 --click=-S2@3 --click=-S3@3
  EXPECT 39.state=2 45.terms=132P00000 45.prev=2)

# The 999-slot sheet: no fault; the first cell's contactor (4) runs its motor (12).
zv_family_fixture(solid_state bench_sheet solid_state_bench_999.cad ARGS --ticks 3
  EXPECT 4.state=1 12.terms=123000000 12.prev=1)

# Every code of the folder on a sheet of its own, unwired: nothing switches.
zv_family_fixture(solid_state kinds solid_state_kinds.cad ARGS --ticks 2
  EXPECT 0.state=0 1.state=0 2.state=0 3.state=0)
