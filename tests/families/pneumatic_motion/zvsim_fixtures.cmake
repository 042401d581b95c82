# The suction cup, air motor and electric actuator fixtures run through the probe at zoom 3
# and 2.7: zvsim run --dump and the dump fields that matter (tests/families/pneumatic_motion/
# fixtures.cpp builds the circuits). The latching switches -S.. toggle on each press.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Suction cups: -S1 energises V+ (4): the bistable cup -V (14) and the monostable -V2 (17) hold
# vacuum and actuate their vacuum switches -v (NO 15, NC 16) and -v2 (18); V+ off: -V2
# releases, -V holds; V- (11) on: -V releases too. A coil switches at pass 7 of the tick of
# its click; the valves follow it from the next tick, the vacuum switches (and the cups'
# indicators) as the tick after begins.
zv_family_fixture(pneumatic_motion suction_on suction_cups.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 14.state=1 14.net1=1 14.aux=1000000 15.state=1 16.state=1 17.state=1 18.state=1)
zv_family_fixture(pneumatic_motion suction_held suction_cups.cad ARGS --ticks 5 --click=-S1@1 --click=-S1@3
  EXPECT 14.state=1 15.state=1 17.state=0 17.net2=1 18.state=0)
zv_family_fixture(pneumatic_motion suction_released suction_cups.cad
  ARGS --ticks 5 --click=-S1@1 --click=-S1@3 --click=-S2@3
  EXPECT 14.state=0 14.net2=1 14.aux=0000000 15.state=0 16.state=0)

# Air motors: both follow their coils from the tick after the coil picked up, the one-way
# motor -M (14) after its coils in slot order and the reversible -M2 (15) before its coils
# (20, 27) alike: -M turns 5 per tick at 50 %; -M2 clockwise on -MD, counter-clockwise on -MI
# (0 wraps to 75, then 70).
zv_family_fixture(pneumatic_motion airmotor_running airmotor_turning.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 14.pos=10.0 14.net1=1 14.nets=1,1,0,0,0,0,0)
zv_family_fixture(pneumatic_motion airmotor_stopped airmotor_turning.cad
  ARGS --ticks 4 --click=-S1@1 --click=-S1@3 --click=-S2@3
  EXPECT 14.pos=10.0 14.net1=0 14.net2=1)
zv_family_fixture(pneumatic_motion airmotor_clockwise airmotor_turning.cad ARGS --ticks 3 --click=-S3@1
  EXPECT 15.pos=10.0 15.net1=1 15.nets=1,1,0,0,0,0,0)
zv_family_fixture(pneumatic_motion airmotor_counter_clockwise airmotor_turning.cad ARGS --ticks 3 --click=-S4@1
  EXPECT 15.pos=70.0 15.net2=1 15.nets=0,0,1,0,0,0,0)
# Closed centre: -MD off after two runs, the phase holds.
zv_family_fixture(pneumatic_motion airmotor_centre airmotor_turning.cad ARGS --ticks 5 --click=-S3@1 --click=-S3@3
  EXPECT 15.pos=10.0 15.net1=0 15.net2=0)

# Electric actuator in coil mode (14): -MD (4), picking up at pass 7 of the tick of the click,
# extends it from the next tick on, from the centre at 8 per tick to the right end, where sensor 5 actuates the limit switch -FC1 (15) and the logic contact -FC1
# (17); -MI (11) retracts it to the left end and sensor 1's -FC2 (16); both stand.
zv_family_fixture(pneumatic_motion eactuator_idle eactuator_coils.cad ARGS --ticks 1
  EXPECT 14.pos=352.0 14.net1=0 14.net2=0 14.state=0 14.aux=0000000)
zv_family_fixture(pneumatic_motion eactuator_extending eactuator_coils.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 14.pos=361.0 14.net1=1 14.state=1)
zv_family_fixture(pneumatic_motion eactuator_extended eactuator_coils.cad ARGS --ticks 20 --click=-S1@1
  EXPECT 14.pos=483.0 14.net1=1 14.state=0 14.aux=0000100 15.state=1 16.state=0 17.state=1)
zv_family_fixture(pneumatic_motion eactuator_retracted eactuator_coils.cad ARGS --ticks 20 --click=-S2@1
  EXPECT 14.pos=222.0 14.net2=1 14.aux=1000000 15.state=0 16.state=1 17.state=0)
zv_family_fixture(pneumatic_motion eactuator_both eactuator_coils.cad ARGS --ticks 4 --click=-S1@1 --click=-S2@1
  EXPECT 14.pos=352.0 14.net1=1 14.net2=1 14.state=0)

# Electric actuators in two-speed-motor mode (the probe's first paint, before tick 1, already
# runs the passes; an actuator takes its motor's run state as the last sweep of a tick begins,
# so it runs from the tick after the motor started): -A1 (24) on -M2 (0, high speed forward)
# extends at 16 per tick (value 60, mode 2); -A2 (25) on the Dahlander -M3 (12, low speed
# reverse) retracts at 3 per tick and reaches its inductive sensor -B3 (26) at 33 % in tick 15.
zv_family_fixture(pneumatic_motion eactuator_motor_high eactuator_motors.cad ARGS --ticks 3
  EXPECT 24.pos=386.0 24.net1=1 24.value=60 24.aux=0000020 25.pos=345.6 25.net2=1 25.value=30 26.state=0)
zv_family_fixture(pneumatic_motion eactuator_motor_low eactuator_motors.cad ARGS --ticks 15
  EXPECT 25.aux=0010020 26.state=1)

# The magnetic sensor -B1 (31) named by the cylinder -A and the actuator -M, with the lamp -H1
# (33) on it, the cylinder first (14, the actuator 36) or last (36, the actuator 14): where the two
# disagree the sensor and the lamp follow the cylinder. -S1 strokes the cylinder out while the
# actuator stands at the sensor; -S2 runs the actuator away while the cylinder rests at it.
zv_family_fixture(pneumatic_motion shared_sensor_cylinder_out_1 shared_sensor_cylinder_first.cad
  ARGS --ticks 8 --click=-S1@1 EXPECT 14.pos=105.0 14.aux=0000000 36.aux=1000000 31.state=0 33.state=0)
zv_family_fixture(pneumatic_motion shared_sensor_actuator_away_1 shared_sensor_cylinder_first.cad
  ARGS --ticks 8 --click=-S2@1 EXPECT 14.aux=1000000 36.pos=271.0 36.aux=0000000 31.state=1 33.state=1)
zv_family_fixture(pneumatic_motion shared_sensor_cylinder_out_2 shared_sensor_actuator_first.cad
  ARGS --ticks 8 --click=-S1@1 EXPECT 36.pos=105.0 36.aux=0000000 14.aux=1000000 31.state=0 33.state=0)
zv_family_fixture(pneumatic_motion shared_sensor_actuator_away_2 shared_sensor_actuator_first.cad
  ARGS --ticks 8 --click=-S2@1 EXPECT 36.aux=1000000 14.pos=271.0 14.aux=0000000 31.state=1 33.state=1)

# The 999-slot sheet: no fault; the first cells' cup (5) with its switch (6), motor (12) and
# actuator (18, from the left end) run from the paint after the probe's first on.
zv_family_fixture(pneumatic_motion bench_sheet pneumatic_motion_bench_999.cad ARGS --ticks 3
  EXPECT 5.state=1 6.state=1 12.pos=15.0 18.pos=239.0 18.net1=1)
