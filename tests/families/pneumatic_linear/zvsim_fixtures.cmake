# The pneumatic cylinder fixtures through the probe at zoom 3 and 2.7: zvsim run --dump and the
# dump fields that matter (tests/families/pneumatic_linear/fixtures.cpp builds the
# circuits). Every cylinder fixture: control switch -S1 (2) feeds the coil -A+ (4), -S2 (9)
# the coil -A- (11); the cylinder -A (14) names the magnetic sensors -a0 (15, normally open)
# and -a1 (16, normally closed) and the limit switch -a1 (17). A cylinder's pos is its stroke,
# its aux the indicators of the sensors 3..9; one step is 5.0 (50 %), eight per tick; the coil
# picks up in pass 7 of the tick of its click and the valve follows it from the next tick. The
# sensors (indicators and the slots of their names) are switched as a tick begins, from where
# the part stood at the end of the one before.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Double-acting, 5/2 bistable: at rest the retracted-end sensor is actuated.
zv_family_fixture(pneumatic double_acting_rest pneumatic_double_acting.cad ARGS --ticks 1
  EXPECT 14.pos=0.0 14.aux=1000000 15.state=1 16.state=0 17.state=0)
# Out at 40 after tick 2, its sensors still as the rod stood when the tick began (retracted);
# out at 105 in tick 4, its extended-end sensors from tick 5.
zv_family_fixture(pneumatic double_acting_extending pneumatic_double_acting.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 14.pos=40.0 14.net1=1 14.net2=0 14.aux=1000000 15.state=1)
zv_family_fixture(pneumatic double_acting_extended pneumatic_double_acting.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 14.pos=105.0 14.aux=0010010 16.state=1 17.state=1 14.nets=1,1,0,0,0,0,0)
# The bistable valve keeps side a after the coil drops; -A- brings the rod back.
zv_family_fixture(pneumatic double_acting_held pneumatic_double_acting.cad
  ARGS --ticks 6 --click=-S1@1 --click=-S1@4
  EXPECT 4.state=0 14.pos=105.0 14.net1=1)
zv_family_fixture(pneumatic double_acting_back pneumatic_double_acting.cad
  ARGS --ticks 9 --click=-S1@1 --click=-S1@4 --click=-S2@5
  EXPECT 14.pos=0.0 14.net2=1 14.aux=1000000 15.state=1 17.state=0)

# Single-acting, 3/2 monostable: out under -A+, back on its spring at the retraction speed
# once the coil has dropped (at pass 7 of tick 4): 105 - 40 - 40 after tick 6.
zv_family_fixture(pneumatic single_acting_out pneumatic_single_acting.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 14.pos=105.0 14.net1=1 14.aux=0010010 17.state=1)
zv_family_fixture(pneumatic single_acting_spring pneumatic_single_acting.cad
  ARGS --ticks 6 --click=-S1@1 --click=-S1@4
  EXPECT 14.pos=25.0 14.net2=1 14.aux=0000000 15.state=0)

# Rodless with a 5/3 closed centre and magnetic rodless with a pressure centre: released in
# mid-stroke (tick 2) the carriage stays where it stopped.
zv_family_fixture(pneumatic rodless_centre pneumatic_rodless.cad ARGS --ticks 4 --click=-S1@1 --click=-S1@2
  EXPECT 14.pos=40.0 14.net1=0 14.net2=0 14.nets=0,1,0,0,0,0,0 14.aux=0000000)
zv_family_fixture(pneumatic rodless_out pneumatic_rodless.cad ARGS --ticks 5 --click=-S1@1
  EXPECT 14.pos=105.0 14.aux=0010010 16.state=1 17.state=1)
zv_family_fixture(pneumatic rodless_magnetic_centre pneumatic_rodless_magnetic.cad
  ARGS --ticks 4 --click=-S1@1 --click=-S1@2
  EXPECT 14.pos=40.0 14.net1=0 14.net2=0 14.aux=0000000)
zv_family_fixture(pneumatic rodless_magnetic_back pneumatic_rodless_magnetic.cad
  ARGS --ticks 8 --click=-S1@1 --click=-S1@4 --click=-S2@4
  EXPECT 14.pos=0.0 14.net2=1 15.state=1)

# GRAFCET: step 1 (4) activates the action -A+ (19), which extends the cylinder -A (21);
# step 2 (8) activates -A- (20), which brings it back.
zv_family_fixture(pneumatic grafcet_extend pneumatic_grafcet.cad ARGS --ticks 4 --click=-S1@1
  EXPECT 4.state=1 19.state=1 21.pos=105.0 21.net1=1 21.aux=0010010)
zv_family_fixture(pneumatic grafcet_retract pneumatic_grafcet.cad ARGS --ticks 9 --click=-S1@1 --click=-S2@5
  EXPECT 8.state=1 19.state=0 20.state=1 21.pos=0.0 21.net2=1 22.state=1)

# The 999-slot sheet: -S1 throws every coil; the first cell's four cylinders are out (the click
# before the first tick is the tick's after the run's start, which that tick paints first).
zv_family_fixture(pneumatic bench_sheet pneumatic_bench_999.cad ARGS --ticks 4 --click=-S1@1
  EXPECT 7.pos=105.0 9.pos=105.0 11.pos=105.0 13.pos=105.0 8.state=0)
