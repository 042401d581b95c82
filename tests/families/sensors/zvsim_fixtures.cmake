# The sensors fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/sensors/fixtures.cpp builds the circuits; the slot
# numbers are listed there). terms holds the letters seen at the terminals, the first of nets
# (m_nNet3) a three-wire device's output wire, prev the state drawn last.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# At rest only the normally closed three-wire sensors (-B4, -B5) drive their outputs.
zv_family_fixture(sensors at_rest sensors_proximity.cad ARGS --ticks 1
  EXPECT 3=0 9=0 15=0 21=+ 27=+ 31=0 4.nets=9,-2,-2,-2,-2,-2,-2 22.terms=+-+000000)
# Actuated: the two-wire sensors pass '+', PNP drives '+', NPN '-', the NC ones let go.
zv_family_fixture(sensors actuated sensors_proximity.cad
  ARGS --ticks 1 --click=-B1@1 --click=-B2@1 --click=-B3@1 --click=-B4@1 --click=-B5@1 --click=-B6@1
  EXPECT 3=+ 9=+ 15=- 21=0 27=0 31=+ 0.state=1 0.prev=1 22.prev=1)
# Let go over the symbol: back at rest in the next tick.
zv_family_fixture(sensors released sensors_proximity.cad
  ARGS --ticks 2 --click=-B2@1 --click=-B5@1 --release=-B2@2 --release=-B5@2
  EXPECT 4.state=0 9=0 22.state=0 27=+)
# A driven output that meets another live letter stops the run.
zv_family_fixture(sensors output_clash sensors_output_clash.cad ARGS --ticks 1 --click=-B1@1
  FAULT "Se ha producido un cortocircuito")
zv_family_fixture(sensors output_at_rest sensors_output_clash.cad ARGS --ticks 2 EXPECT 0.state=0)

# Reflex barrier -B10 (0): '1' from the common passes to 4 (wire 7) at rest, to 5 (wire 8)
# actuated.
zv_family_fixture(sensors reflex_rest sensors_barriers.cad ARGS --ticks 1
  EXPECT 7=1 8=0 0.terms=+-1100000 0.nets=3,4,5,-2,-2,-2,-2)
zv_family_fixture(sensors reflex_actuated sensors_barriers.cad ARGS --ticks 1 --click=-B10@1
  EXPECT 7=0 8=1 0.state=1 0.prev=1)
# Emitter -B11 (9) pressed: its receivers follow by designation, the NO (14) closes, the NC
# PNP (18) stops driving; released, all are back at rest.
zv_family_fixture(sensors barrier_pair sensors_barriers.cad ARGS --ticks 1 --click=-B11@1
  EXPECT 9.state=1 9.prev=1 14.state=1 17=+ 18.state=1 23=0 29=0)
zv_family_fixture(sensors barrier_pair_released sensors_barriers.cad ARGS --ticks 2 --click=-B11@1 --release=-B11@2
  EXPECT 9.state=0 17=0 23=+)
# Side-connected PNP receiver -B12 (24) drives its output wire (29).
zv_family_fixture(sensors side_receiver sensors_barriers.cad ARGS --ticks 1 --click=-B12@1
  EXPECT 24.state=1 24.nets=29,-2,-2,-2,-2,-2,-2 29=+)

# Phase relays: -K1 9040 1-2-3-N (6) and -K2 9041 3-1-2 (19) accept; -K3 9042 2-3-1-N (30),
# -K4 9043 1-3-2 (43) and -K5 9041 without L3 (52) refuse, in the paint that starts the run.
# Their contacts (11, 22, 35, 46, 55) follow one tick later and switch '1' onto wires 12, 23,
# 36, 47, 56.
zv_family_fixture(sensors phase_decided sensors_phase_relays.cad ARGS --ticks 0
  EXPECT 6.state=1 19.state=1 30.state=0 43.state=0 52.state=0 11.state=0 22.state=0 12=0)
zv_family_fixture(sensors phase_contacts sensors_phase_relays.cad ARGS --ticks 1
  EXPECT 11.state=1 12=1 22.state=1 23=1 35.state=0 36=0 46.state=0 47=0 55.state=0 56=0)
