# The rotary actuator and clamp fixtures run through the probe at zoom 3 and 2.7: zvsim run
# --dump and the dump fields that matter (tests/families/pneumatic_rotary/fixtures.cpp
# builds the circuits). pos is the arm's swing (0 start .. 105 end) or the jaw stroke (0 open
# .. 15 closed); aux the indicators of sensors 3..9 (magnetic start, middle, end, then the
# limit switches); net1 / net2 the valve side; nets begins with m_nNet3..m_nNet5. The sensors
# (indicators and the slots of their names) are switched as a tick begins, from where the part
# stood at the end of the one before.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Rotary actuator -A1 (21, 5/2 bistable, 50 %): -S1 energises -A+ (4) at pass 7 of the first
# tick and the valve follows from the second, so the arm stands at 0 after the first tick, 40
# after the second (its sensors still at the start; short of the middle window 42..62, which
# it crosses in the third), 80 after the third and 105 after the fourth; the end sensors from
# the fifth, where limit switch -b1 (33) lights -H1 (35).
zv_family_fixture(pneumatic_rotary start pneumatic_rotary_swing.cad ARGS --ticks 1
  EXPECT 21.pos=0.0 21.aux=1001000 21.net1=0 21.net2=0 23.state=1 26.state=1 25.state=0)
zv_family_fixture(pneumatic_rotary mid_swing pneumatic_rotary_swing.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 21.pos=40.0 21.net1=1 21.aux=1001000 23.state=1 24.state=0 27.state=0 25.state=0)
zv_family_fixture(pneumatic_rotary end pneumatic_rotary_swing.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 21.pos=105.0 21.aux=0010010 24.state=0 25.state=1 33.state=1 35.state=1)
# -S1 off and -S2 on before the fifth tick: -A- picks up at its pass 7 and turns the arm back
# from the sixth tick, 65 after it (its sensors still at the end), 25 after the seventh and 0
# after the eighth; the start sensors from the ninth; -H1 is dark again.
zv_family_fixture(pneumatic_rotary back_mid_swing pneumatic_rotary_swing.cad
  ARGS --ticks 6 --click=-S1@1 --click=-S1@5 --click=-S2@5
  EXPECT 21.pos=65.0 21.net1=0 21.net2=1 21.nets=0,0,1,0,0,0,0 21.aux=0010010 24.state=0 33.state=1)
zv_family_fixture(pneumatic_rotary back_start pneumatic_rotary_swing.cad
  ARGS --ticks 9 --click=-S1@1 --click=-S1@5 --click=-S2@5
  EXPECT 21.pos=0.0 21.aux=1001000 23.state=1 26.state=1 24.state=0 33.state=0 35.state=0)
# -A2 (22, 5/3 exhaust centre): -B+ on for the first tick only drops at pass 7 of the second;
# the arm stops at 40 and holds there.
zv_family_fixture(pneumatic_rotary centre_holds pneumatic_rotary_swing.cad
  ARGS --ticks 5 --click=-S3@1 --click=-S3@2
  EXPECT 22.pos=40.0 22.net1=0 22.net2=0 22.aux=0000000 28.state=0 29.state=0)

# Double-acting clamp -A1 (21, closing at 10 %, opening at 50 %): open after the first tick
# (its coil picks up at pass 7), 8.0 after the second (its sensors still open), closed after
# the third, its closed sensors from the fourth; -A- opens it again in the fifth, its open
# sensors from the sixth.
zv_family_fixture(pneumatic_rotary clamp_double_closing clamp_double.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 21.pos=8.0 21.net1=1 21.nets=1,1,0,0,0,0,0 21.aux=1001000 23.state=1 24.state=0)
zv_family_fixture(pneumatic_rotary clamp_double_closed clamp_double.cad ARGS --ticks 4 --click=-S1@1
  EXPECT 21.pos=15.0 21.aux=0010010 24.state=1 26.state=1 25.state=0)
zv_family_fixture(pneumatic_rotary clamp_double_opened clamp_double.cad
  ARGS --ticks 6 --click=-S1@1 --click=-S1@4 --click=-S2@4
  EXPECT 21.pos=0.0 21.net2=1 21.nets=1,0,1,0,0,0,0 21.aux=1001000 23.state=1 25.state=1)
# -A2 (22, 5/3 closed centre, closing at 10 %): -C+ on for the first tick only, so the valve
# feeds it through the second; after the second tick 8.0, then creeping on closing 0.8 per
# tick.
zv_family_fixture(pneumatic_rotary clamp_double_creeps clamp_double.cad
  ARGS --ticks 3 --click=-S3@1 --click=-S3@2
  EXPECT 22.pos=8.8 22.net1=0 22.net2=0 22.nets=1,1,0,0,0,0,0)

# Single-acting clamps: -A1 (14, 3/2 monostable) and -A2 (15, 3/2 bistable) close in two
# ticks, their sensors in the third; when -A+ drops the spring opens -A1 while -A2 stays
# closed. Both name -a0 and -a1: the later one in slot order, -A2, decides their states.
zv_family_fixture(pneumatic_rotary clamp_single_closed clamp_single.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 14.pos=15.0 15.pos=15.0 14.aux=0010000 17.state=1 16.state=0)
zv_family_fixture(pneumatic_rotary clamp_single_released clamp_single.cad
  ARGS --ticks 5 --click=-S1@1 --click=-S1@3
  EXPECT 14.pos=0.0 14.net2=1 14.aux=1000000 15.pos=15.0 15.net1=1 16.state=0 17.state=1)

# Clamp, rotate, rotate back, unclamp, -S1 (4) on before the first tick: the rotary actuator
# -B1 (61) at its end in tick 8, where its limit switch -b1 (33) has picked -K1 (41) up; the
# clamp -A1 (60) open again in tick 15 by -A- (57), its sensors still closed (they switch as
# the next tick begins); closed again in tick 18 by -A+ (17), -K1 dropped: 16 ticks a cycle.
zv_family_fixture(pneumatic_rotary sequence_turned clamp_rotate_sequence.cad ARGS --ticks 8 --click=-S1@1
  EXPECT 60.pos=15.0 61.pos=105.0 61.aux=0000010 33.state=1 41.state=1)
zv_family_fixture(pneumatic_rotary sequence_unclamped clamp_rotate_sequence.cad ARGS --ticks 15 --click=-S1@1
  EXPECT 60.pos=0.0 60.aux=0010000 61.pos=0.0 13.state=1 41.state=1 57.state=1)
zv_family_fixture(pneumatic_rotary sequence_again clamp_rotate_sequence.cad ARGS --ticks 18 --click=-S1@1
  EXPECT 60.pos=15.0 61.pos=0.0 11.state=1 17.state=1 41.state=0)

# The 999-slot sheet, -A+ (2) fed from the start: no fault, the first cells turned to the end
# (rotary actuator 12 with its end limit switch e0 (14)) and closed (clamps 16 and 20).
zv_family_fixture(pneumatic_rotary bench_sheet pneumatic_rotary_bench_999.cad ARGS --ticks 4
  EXPECT 2.state=1 12.pos=105.0 12.aux=0000010 13.state=0 14.state=1 16.pos=15.0 20.pos=15.0)
