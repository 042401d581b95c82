# The logic blocks fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the
# dump fields that matter (tests/families/logic_blocks/fixtures.cpp builds the circuits).
# value is a counter's count, the divider's toggle memory, a timer's input level at the last
# tick and the preselector's digit; nets lists m_nNet3 .. m_nNet9, so a counter's edge memories
# m_nNet6 and m_nNet8 are its fourth and sixth entries and a timer's time left (m_nNet7) and
# output or phase-end flag (m_nNet8) its fifth and sixth. The switches toggle at each click.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Pulse counter -C1 (15), window 2..4: three rising edges of -SC put Q (wire 16) and its NO
# logic contact -C1 (17) on; the count input's memory holds '+' (43).
zv_family_fixture(logic_blocks counter_window logic_blocks_counters.cad
  ARGS --ticks 5 --click=-SC@1 --click=-SC@2 --click=-SC@3 --click=-SC@4 --click=-SC@5
  EXPECT 15.value=3 15.state=1 15.nets=6,16,7,43,-2,-2,-2 16=+ 17.state=1)
# With -SD closed the edges count down, and the count stays at 0.
zv_family_fixture(logic_blocks counter_down logic_blocks_counters.cad
  ARGS --ticks 5 --click=-SD@1 --click=-SC@2 --click=-SC@3 --click=-SC@4 --click=-SC@5
  EXPECT 15.value=0 15.state=0 16=0 17.state=0)
# Up/down counter -C2 (38), PV 2: three edges up; CD rising while CU is held counts nothing.
zv_family_fixture(logic_blocks updown_up logic_blocks_counters.cad
  ARGS --ticks 6 --click=-SU@1 --click=-SU@2 --click=-SU@3 --click=-SU@4 --click=-SU@5 --click=-SV@6
  EXPECT 38.value=3 38.state=1 39=+)
# Reset and load together: the count is PV.
zv_family_fixture(logic_blocks updown_load logic_blocks_counters.cad ARGS --ticks 2 --click=-SL@1 --click=-SW@1
  EXPECT 38.value=2 38.state=1)

# RS bistable -U1 (10): set by -SS, kept when S opens, reset by -SR; both at once: reset wins.
zv_family_fixture(logic_blocks bistable_set logic_blocks_storing.cad ARGS --ticks 2 --click=-SS@1 --click=-SS@2
  EXPECT 10.state=1 11=+)
zv_family_fixture(logic_blocks bistable_reset logic_blocks_storing.cad ARGS --ticks 3 --click=-SS@1 --click=-SS@2 --click=-SR@3
  EXPECT 10.state=0 11=0)
zv_family_fixture(logic_blocks bistable_both logic_blocks_storing.cad ARGS --ticks 2 --click=-SS@1 --click=-SR@1
  EXPECT 10.state=0)
# Binary divider -U2 (22): the input toggled each tick gives Q 1, 1, 0, 0, 1: after five ticks
# Q is 1 and its wire (23) '+'; after three, 0 with the memory latched.
zv_family_fixture(logic_blocks divider_five logic_blocks_storing.cad
  ARGS --ticks 5 --click=-SI@1 --click=-SI@2 --click=-SI@3 --click=-SI@4 --click=-SI@5
  EXPECT 22.state=1 22.value=0 23=+)
zv_family_fixture(logic_blocks divider_three logic_blocks_storing.cad
  ARGS --ticks 3 --click=-SI@1 --click=-SI@2 --click=-SI@3
  EXPECT 22.state=0 22.value=1 23=0)

# Timers of 3 ticks: the on-delay -T1 (5) comes on at tick 3 (wire 6; its contact 7 follows
# from tick 4); the off-delay -T2 (13), its input open at tick 3, runs out at tick 5 (its
# contact 15 follows from tick 6); the flasher -T3 (21) is off in ticks 3-4 and on again at 5
# (its contact 23 a tick later); the pulse generator -T4 (29), on 2 and off 3, is off in ticks 2-3 and on in 4-5.
set(ALL --click=-S1@1 --click=-S2@1 --click=-S3@1 --click=-S4@1 --click=-S2@3)
zv_family_fixture(logic_blocks timers_tick2 logic_blocks_timers.cad ARGS --ticks 2 ${ALL}
  EXPECT 5.state=0 5.nets=3,-2,-2,-2,1,0,-2 6=0 7.state=0 13.state=1 21.state=1 29.state=0)
zv_family_fixture(logic_blocks timers_tick3 logic_blocks_timers.cad ARGS --ticks 3 ${ALL}
  EXPECT 5.state=1 5.nets=3,-2,-2,-2,0,1,-2 6=+ 7.state=0 13.state=1 21.state=0 23.state=1 29.state=0)
zv_family_fixture(logic_blocks timers_tick5 logic_blocks_timers.cad ARGS --ticks 5 ${ALL}
  EXPECT 13.state=0 14=0 15.state=1 21.state=1 29.state=1 31.state=1)

# Preselector -D1 (0) at 0 with C on '+' (wire 2): every output wire (3..6) '0'. Seven-segment
# display -D3 (8): segment a, b (through a connection dot), g and the decimal point read '+'.
zv_family_fixture(logic_blocks displays logic_blocks_displays.cad
  ARGS --ticks 2 --click=-SA@1 --click=-SG@1 --click=-SP@1
  EXPECT 0.value=0 0.terms=0000+0000 2=+ 3=0 4=0 5=0 6=0 7.terms=000000000 8.terms=++00000++)

# The chain -S -> RS bistable -U1 (4) -> on-delay -T1 (6, 2 ticks) -> pulse counter -C1 (8, on
# from 1) -> indicator -Q1 (12): each block sees what the one before changed at pass 7 in the
# next tick, in any slot order. Set at tick 1, the timer is on at tick 3, the counter counts at
# tick 4 (its Q wire 11 '+'), the indicator shows it at tick 5.
zv_family_fixture(logic_blocks chain_tick4 logic_blocks_chain.cad ARGS --ticks 4 --click=-S@1 --release=-S@2
  EXPECT 4.state=1 6.state=1 7=+ 8.state=1 8.value=1 11=+ 12.state=0)
zv_family_fixture(logic_blocks chain_tick5 logic_blocks_chain.cad ARGS --ticks 5 --click=-S@1 --release=-S@2
  EXPECT 12.state=1)

# The divider -F1 (2), toggled by -I1 at tick 1, drives its Q in every pass, so every reader
# sees its 1 whatever the pass it samples at: -Q1 (5), AND -U2 (8), OR -U3 (12), exclusive OR
# -U4 (18) at 1 and their indicators (10, 14, 20); inverter -U5 (22), NAND -U6 (27), NOR3 -U7
# (33), NOR2 -U8 (37) at 0 and theirs (24, 29, 35, 39). A second click takes Q back to 0.
zv_family_fixture(logic_blocks divider_fanout_one logic_blocks_divider_fanout.cad
  ARGS --ticks 4 --click=-I1@1 --release=-I1@2
  EXPECT 2.state=1 5.state=1 8.state=1 10.state=1 12.state=1 14.state=1 18.state=1 20.state=1
         22.state=0 24.state=0 27.state=0 29.state=0 33.state=0 35.state=0 37.state=0 39.state=0)
zv_family_fixture(logic_blocks divider_fanout_two logic_blocks_divider_fanout.cad
  ARGS --ticks 6 --click=-I1@1 --release=-I1@2 --click=-I1@3 --release=-I1@4
  EXPECT 2.state=0 8.state=0 12.state=0 18.state=0 22.state=1 27.state=1 33.state=1 37.state=1)

# The start: the NAND -U1 (5) is 1, so the NOR3 -U2 (12) reading it is 0 from the first paint on,
# and the bistable -F3 (14) set by -U2 stays 0 (so does -Q3, 20). -I1 held from tick 2 sets it
# at tick 3 (-Q3 shows it at tick 4); -I2 resets it.
zv_family_fixture(logic_blocks start_idle logic_blocks_start.cad ARGS --ticks 3
  EXPECT 5.state=1 12.state=0 14.state=0 20.state=0)
zv_family_fixture(logic_blocks start_set logic_blocks_start.cad ARGS --ticks 4 --click=-I1@2
  EXPECT 5.state=0 12.state=1 14.state=1 20.state=1)
zv_family_fixture(logic_blocks start_reset logic_blocks_start.cad ARGS --ticks 6 --click=-I1@2 --click=-I2@5
  EXPECT 14.state=0 20.state=0)
