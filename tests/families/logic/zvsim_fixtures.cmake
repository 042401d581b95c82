# The logic fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/logic/fixtures.cpp builds the circuits). A gate's or
# indicator's state is its logic level; for a contact nets starts with its powered flag
# (m_nNet3, -1 while it passes a 1), net1 is an input's net or direct-join mark (-1 = a 1 is
# joined); for an output value is its energised flag (set 1, reset 2), for a falling edge its
# memory.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Gates -U1..-U8 (AND, OR, NAND, NOR, XOR, inverter, AND5, NOR5) shown by the indicators
# -Q1..-Q8 (slots 6, 13, 20, 27, 34, 39, 52, 65), for no input, -I1, and -I1 with -I2 pressed.
zv_family_fixture(logic gates_none logic_gates.cad ARGS --ticks 2
  EXPECT 6.state=0 13.state=0 20.state=1 27.state=1 34.state=0 39.state=1 52.state=0 65.state=1
         19.pot=+ 18.nets=19,9,-2,-2,-2,-2,-2)
zv_family_fixture(logic gates_one logic_gates.cad ARGS --ticks 2 --click=-I1@1
  EXPECT 6.state=0 13.state=1 20.state=1 27.state=0 34.state=1 39.state=0 52.state=0 65.state=0)
zv_family_fixture(logic gates_both logic_gates.cad ARGS --ticks 2 --click=-I1@1 --click=-I2@1
  EXPECT 6.state=1 13.state=1 20.state=0 27.state=0 34.state=0 39.state=0 52.state=1 65.state=0 51.pot=+)
# Released: the inputs go back to 0 at the next tick.
zv_family_fixture(logic gates_released logic_gates.cad ARGS --ticks 3 --click=-I1@1 --release=-I1@2
  EXPECT 0.state=0 13.state=0 39.state=1)

# Ladder: -A (7) through the NC -B (8) energises the assign -K (9) by direct joins; the
# contactor -K (10) and the NO contact -K (13) follow one evaluation later and -Q1 (15) shows 1.
zv_family_fixture(logic ladder_idle logic_ladder.cad ARGS --ticks 2
  EXPECT 9.state=0 10.state=0 15.state=0)
zv_family_fixture(logic ladder_on logic_ladder.cad ARGS --ticks 3 --click=-A@1
  EXPECT 8.net1=-1 9.net1=-1 9.state=1 10.state=1 13.state=1 14.pot=+ 15.state=1)
zv_family_fixture(logic ladder_nc_open logic_ladder.cad ARGS --ticks 3 --click=-A@1 --click=-B@1
  EXPECT 8.net1=-1 8.nets=0,-2,-2,-2,-2,-2,-2 9.net1=0 9.state=0 10.state=0 15.state=0)
# The rising edge -P (18) sets -M (19) for one tick; the latch holds after the release and the
# reset -M (23), operated by -R, clears it; -Q2 (28) shows the NO contact -M (26).
zv_family_fixture(logic ladder_set logic_ladder.cad ARGS --ticks 4 --click=-P@1 --release=-P@2
  EXPECT 18.state=0 19.state=1 19.value=0 23.state=1 26.state=1 28.state=1)
zv_family_fixture(logic ladder_reset logic_ladder.cad ARGS --ticks 6 --click=-P@1 --release=-P@2 --click=-R@4
  EXPECT 19.state=0 23.state=0 23.value=2 26.state=0 28.state=0)
# The falling edge -F (31) remembers the held operand (value 1) and conducts for the one tick
# after the release: -Q3 (33). Its pulse ends at that tick's pass 7, where its memory says it
# fired there (value 2: it conducts to the end of that sweep) until its next visit clears it.
zv_family_fixture(logic ladder_fall_held logic_ladder.cad ARGS --ticks 2 --click=-F@1
  EXPECT 31.value=1 32.pot=0 33.state=0)
zv_family_fixture(logic ladder_fall logic_ladder.cad ARGS --ticks 3 --click=-F@1 --release=-F@3
  EXPECT 31.value=2 32.pot=+ 33.state=1)
zv_family_fixture(logic ladder_fall_over logic_ladder.cad ARGS --ticks 4 --click=-F@1 --release=-F@3
  EXPECT 31.value=0 32.pot=0 33.state=0)
