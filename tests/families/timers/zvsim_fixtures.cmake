# The timers fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/timers/fixtures.cpp builds the circuits; the slot
# numbers are listed there). For a timer, value is its supply at the last tick, nets lists
# m_nNet3 .. m_nNet9 with the remaining ticks (m_nNet7) and the delayed output (m_nNet8) fifth
# and sixth; for the counter, value is the count and m_nNet6 (fourth) the count input's level.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

set(ALL --click=-S1@1 --click=-S2@1 --click=-S3@1 --click=-S4@1 --click=-S5@1)
# Presets of 3 ticks: at tick 3 the on-delay -K1 (4) and the on- and off-delay -K3 (26) set
# their output; their timed contacts (9, 31) stay open until tick 4. The off-delay -K2 (15)
# and its contact (20) are on from the first ticks.
zv_family_fixture(timers delays_run timers_relays.cad ARGS --ticks 3 ${ALL}
  EXPECT 4.state=1 4.value=1 4.nets=-2,-2,-2,0,0,1,-2 9.state=0 10.pot=0
         15.nets=-2,-2,-2,0,3,1,-2 20.state=1 21.pot=1 26.nets=-2,-2,-2,0,3,1,-2 31.state=0)
zv_family_fixture(timers delays_out timers_relays.cad ARGS --ticks 4 ${ALL}
  EXPECT 9.state=1 10.pot=1 31.state=1 32.pot=1)
# -S2 and -S3 opened at tick 3 and 5: the off-delay ran out at tick 5 (its contact opens at
# 6); the on- and off-delay still holds its output with one tick left.
zv_family_fixture(timers off_delays timers_relays.cad ARGS --ticks 6 --click=-S2@1 --click=-S3@1 --click=-S2@3 --click=-S3@5
  EXPECT 15.state=0 15.nets=-2,-2,-2,0,0,0,-2 20.state=0 21.pot=0 26.state=0 26.nets=-2,-2,-2,0,1,1,-2
         31.state=1 32.pot=1)
# Flasher -K4 (37): on two ticks, off two; its NC contact (42) opens one tick behind. Pulse
# generator -K5 (48): on two ticks after the edge, off one, on three.
zv_family_fixture(timers flasher_off timers_relays.cad ARGS --ticks 3 ${ALL}
  EXPECT 37.state=0 37.value=1 42.state=1 43.pot=0 48.state=0 53.state=1)
zv_family_fixture(timers flasher_on timers_relays.cad ARGS --ticks 5 ${ALL}
  EXPECT 37.state=1 42.state=0 43.pot=1 48.state=1)

# Time switch -T1 (4), on at 00:00 every day with no off time: on at the first fed tick
# whatever the clock says, its contact (9) one tick later; unfed, it stays off.
zv_family_fixture(timers time_switch_on timers_clock_counter.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 4.state=1 9.state=1 10.pot=1)
zv_family_fixture(timers time_switch_unfed timers_clock_counter.cad ARGS --ticks 2
  EXPECT 4.state=0 9.state=0 10.pot=0)
# Pulse counter -C1 (27), window 2..4: counts edges of -SC while -SA feeds it; its contact
# (32) follows the output.
zv_family_fixture(timers counter_window timers_clock_counter.cad
  ARGS --ticks 6 --click=-SA@1 --click=-SC@2 --click=-SC@3 --click=-SC@4 --click=-SC@5 --click=-SC@6
  EXPECT 27.value=3 27.state=1 32.state=1 33.pot=1)
zv_family_fixture(timers counter_above timers_clock_counter.cad
  ARGS --ticks 8 --click=-SA@1 --click=-SC@2 --click=-SC@3 --click=-SC@4 --click=-SC@5 --click=-SC@6 --click=-SC@7 --click=-SC@8
  EXPECT 27.value=4 27.state=0)
# Reset with the count input held: cleared, then counted as a new edge.
zv_family_fixture(timers counter_reset timers_clock_counter.cad ARGS --ticks 4 --click=-SA@1 --click=-SC@2 --click=-SR@4
  EXPECT 27.value=1 27.nets=-2,-2,-2,1,0,0,-2)
# Supply gone: the output is 0, the count stays and the edge memory clears.
zv_family_fixture(timers counter_unfed timers_clock_counter.cad
  ARGS --ticks 4 --click=-SA@1 --click=-SC@2 --click=-SC@3 --click=-SA@4
  EXPECT 27.value=1 27.state=0 27.nets=-2,-2,-2,0,0,0,-2)
