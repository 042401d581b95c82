# The a.c. drive fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the
# dump fields that matter (tests/families/ac_drives/fixtures.cpp builds the circuits). A
# power part's ninth term is its output mode ('0' stop, '1' forward, '2' reverse, '3' d.c.
# injection); a control unit's value is its frequency in hundredths of a hertz, its ninth term
# its direction and its last net record the braking ticks left; a motor's prev is its run state.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Two-wire control (ac_drives_two_wire.cad): power part -G1 (4) on L1 L2 L3 with its earth
# passed on to the motor -M (11); control unit -G1 (12) and its continuation slot (13); -S1
# closes I1 (forward), -S2 I2 (reverse); 5 s ramps to the set point 50 Hz, 2 s of injection.
zv_family_fixture(ac_drives idle ac_drives_two_wire.cad ARGS --ticks 3
  EXPECT 4.state=1 4.terms=123PZZZP0 12.state=1 12.value=0 12.terms=000000+00 13.terms=0000-0000 11.prev=0)
zv_family_fixture(ac_drives forward ac_drives_two_wire.cad ARGS --ticks 51 --click=-S1@1
  EXPECT 4.terms=123P123P1 11.terms=123P00000 11.prev=1 12.value=5000 12.terms=00+000+01 12.variant=50)
zv_family_fixture(ac_drives reverse ac_drives_two_wire.cad ARGS --ticks 10 --click=-S2@1
  EXPECT 4.terms=123P213P2 11.prev=2 12.value=-1000 12.terms=000+00+02)
# -S1 opened at tick 11: down to 0 Hz at tick 20, then d.c. injection on U and W and on R+ (25)
# and R- (26) for 24 ticks, then rest.
zv_family_fixture(ac_drives braking ac_drives_two_wire.cad ARGS --ticks 30 --click=-S1@1 --click=-S1@11
  EXPECT 4.terms=123P+Z-P3 11.prev=3 12.value=0 12.nets=10,11,-2,-2,14,-2,13 13.terms=+-00-0000 25=+ 26=-)
zv_family_fixture(ac_drives stopped ac_drives_two_wire.cad ARGS --ticks 46 --click=-S1@1 --click=-S1@11
  EXPECT 4.terms=123PZZZP0 11.prev=0 12.value=0 25=0)
# Both inputs closed: stop.
zv_family_fixture(ac_drives both_inputs ac_drives_two_wire.cad ARGS --ticks 5 --click=-S1@1 --click=-S2@1
  EXPECT 4.terms=123PZZZP0 12.value=0 12.terms=00++00+00)

# Every code (ac_drives_kinds.cad): the single-phase drive -G2 (3) runs its motor (10) forward
# at 30 Hz at once (unit 11); the three-phase power part -G1 (16) has no supply and its unit
# (17) stays unfed; the unit -G3 (19) has no power part.
zv_family_fixture(ac_drives kinds ac_drives_kinds.cad ARGS --ticks 2
  EXPECT 3.state=1 3.terms=1NP123P01 10.prev=1 11.value=3000 16.state=0 17.state=0 17.value=0 19.state=0 19.aux=0,0,-1,1)

# The 999-slot sheet: no fault; the first cell's drive (4, unit 9) runs its motor (8) forward,
# 4 Hz after the first paint and three ticks.
zv_family_fixture(ac_drives bench_sheet ac_drives_bench_999.cad ARGS --ticks 3
  EXPECT 4.terms=123012301 8.prev=1 9.value=400)
