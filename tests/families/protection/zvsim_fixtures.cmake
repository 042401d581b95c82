# The protection fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump, the dump
# fields that matter and the fault message (tests/families/protection/fixtures.cpp builds
# the same circuits and runs the same checks in-process). --click presses the device by its
# designation before the given tick.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Fuse-disconnector 3P+N (slot 5): open passes nothing, closed passes every pole, and opens again.
zv_family_fixture(protection fuse_disconnector_open protection_fuse_disconnector.cad ARGS --ticks 1
  EXPECT 5.state=0 6.pot=0 7.pot=0 8.pot=0 9.pot=0)
zv_family_fixture(protection fuse_disconnector_closed protection_fuse_disconnector.cad ARGS --ticks 2 --click=-F1@1
  EXPECT 5.state=1 5.terms=123N123N0 5.prev=1 6.pot=1 7.pot=2 8.pot=3 9.pot=N)
zv_family_fixture(protection fuse_disconnector_reopened protection_fuse_disconnector.cad
  ARGS --ticks 3 --click=-F1@1 --click=-F1@3 EXPECT 5.state=0 5.prev=0 6.pot=0 9.pot=0)
# Circuit breaker 3P+N (slot 5), with the net records of its lower terminals.
zv_family_fixture(protection breaker_open protection_breaker.cad ARGS --ticks 1 EXPECT 5.state=0 6.pot=0 9.pot=0)
zv_family_fixture(protection breaker_closed protection_breaker.cad ARGS --ticks 2 --click=-F1@1
  EXPECT 5.state=1 5.nets=3,4,5,6,7,8,-2 6.pot=1 7.pot=2 8.pot=3 9.pot=N)
# Residual-current breaker 1P+N (slot 3).
zv_family_fixture(protection rcd_open protection_rcd.cad ARGS --ticks 1 EXPECT 3.state=0 4.pot=0 5.pot=0)
zv_family_fixture(protection rcd_closed protection_rcd.cad ARGS --ticks 2 --click=-F1@1
  EXPECT 3.state=1 3.terms=1N1N00000 4.pot=1 5.pot=N)
# Thermal relay (slot 4): passes its three phases normal and tripped.
zv_family_fixture(protection thermal_relay protection_thermal_relay.cad ARGS --ticks 1
  EXPECT 4.state=0 5.pot=1 6.pot=2 7.pot=3)
zv_family_fixture(protection thermal_relay_tripped protection_thermal_relay.cad ARGS --ticks 2 --click=-F1@1
  EXPECT 4.state=1 4.prev=1 5.pot=1 6.pot=2 7.pot=3)
# Motor-protection breaker 3P (slot 4).
zv_family_fixture(protection motor_breaker_open protection_motor_breaker.cad ARGS --ticks 1 EXPECT 4.state=0 5.pot=0 7.pot=0)
zv_family_fixture(protection motor_breaker_closed protection_motor_breaker.cad ARGS --ticks 2 --click=-Q1@1
  EXPECT 4.state=1 5.pot=1 6.pot=2 7.pot=3)
# Overvoltage limiter (slot 3) between L, N and PE: samples, passes nothing, never stops.
zv_family_fixture(protection surge_limiter protection_surge_limiter.cad ARGS --ticks 2 --click=-F1@1
  EXPECT 3.state=1 3.terms=1NP000000 1.pot=1 2.pot=N 4.pot=P)
# The 999-slot sheet with its breakers closed: no fault, the first cell's outputs fed.
zv_family_fixture(protection bench_sheet protection_bench_999.cad
  ARGS --ticks 2 --click=-F1@1 --click=-F2@1 --click=-F3@1 --click=-Q1@1 --click=-F6@1 --click=-Q2@1
  EXPECT 4.state=1 5.pot=1 6.pot=2 7.pot=3)
