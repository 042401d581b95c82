# The GRAFCET fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/grafcet/fixtures.cpp builds the sequences). A step's
# state is 1 while active; a link line's pot is 'N' while it carries the token and its state
# names the slot that put it there; a transition's state is 1 while a token waits above it.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# The three-step loop: initial step 0 (slot 0), step 1 (4), step 2 (8); transitions -S1 (2),
# -S2 (6), -S3 (10) on the control switches 16, 17, 18; the return line is slots 11..15; the
# action on step 1 (19) is active with it.
zv_family_fixture(grafcet loop_start grafcet_loop.cad ARGS --ticks 1
  EXPECT 0.state=1 1.pot=N 1.state=0 2.state=1 4.state=0)
zv_family_fixture(grafcet loop_step1 grafcet_loop.cad ARGS --ticks 2 --click=-S1@2
  EXPECT 0.state=0 1.pot=0 4.state=1 5.pot=N 5.state=4 6.state=1 19.state=1)
zv_family_fixture(grafcet loop_step2 grafcet_loop.cad ARGS --ticks 3 --click=-S1@2 --click=-S1@3 --click=-S2@3
  EXPECT 4.state=0 8.state=1 9.pot=N 19.state=0)
zv_family_fixture(grafcet loop_round grafcet_loop.cad
  ARGS --ticks 4 --click=-S1@2 --click=-S1@3 --click=-S2@3 --click=-S2@4 --click=-S3@4
  EXPECT 0.state=1 4.state=0 8.state=0 1.pot=N 9.pot=0 11.pot=0 15.pot=0)

# The OR choice: the horizontal line (1) under the initial step, transitions -SA (2) and -SB
# (3) on it, steps 1 (6) and 2 (7). With both switches closed the earlier transition wins.
zv_family_fixture(grafcet choice_b grafcet_choice.cad ARGS --ticks 2 --click=-SB@2
  EXPECT 0.state=0 1.pot=0 6.state=0 7.state=1)
zv_family_fixture(grafcet choice_both grafcet_choice.cad ARGS --ticks 2 --click=-SA@2 --click=-SB@2
  EXPECT 0.state=0 6.state=1 7.state=0)

# The AND divergence and convergence: -S0 (2) marks the upper bar (3) and starts steps 1 (4)
# and 2 (5); -SA (8) and -SB (9) lead to steps 3 (10) and 4 (11) on the lower bar (12), and
# the always-true transition (13) under it to step 5 (15) once both are active.
zv_family_fixture(grafcet parallel_split grafcet_parallel.cad ARGS --ticks 2 --click=-S0@2
  EXPECT 0.state=0 4.state=1 5.state=1)
zv_family_fixture(grafcet parallel_wait grafcet_parallel.cad ARGS --ticks 3 --click=-S0@2 --click=-S0@3 --click=-SA@3
  EXPECT 4.state=0 5.state=1 10.state=1 11.state=0 12.pot=0 15.state=0)
# Step 4 comes in the tick -SB closes; the convergence fires at the next, once both steps on
# the bar have been shown active.
zv_family_fixture(grafcet parallel_both grafcet_parallel.cad
  ARGS --ticks 4 --click=-S0@2 --click=-S0@3 --click=-SA@3 --click=-SB@4
  EXPECT 10.state=1 11.state=1 12.pot=N 15.state=0)
zv_family_fixture(grafcet parallel_join grafcet_parallel.cad
  ARGS --ticks 5 --click=-S0@2 --click=-S0@3 --click=-SA@3 --click=-SB@4
  EXPECT 10.state=0 11.state=0 12.pot=0 15.state=1)

# The jump: -S1 (2) puts the token on the line (3) above output link "7" (4); input link "7"
# (5) right above step 2 (6) activates it and takes the token from that line.
zv_family_fixture(grafcet jump_waits grafcet_jump.cad ARGS --ticks 1
  EXPECT 0.state=1 4.state=0 6.state=0)
zv_family_fixture(grafcet jump grafcet_jump.cad ARGS --ticks 2 --click=-S1@2
  EXPECT 0.state=0 3.pot=0 4.state=0 5.state=0 6.state=1)

# The 999-slot sheet with -S1 closed: no fault; both receptivities of every cell hold, so the
# first cell's token moves one step a tick: step 1 (13) at tick 1, the initial step (9) again
# at tick 2 (through the return line 17, which carries no token), and so on.
zv_family_fixture(grafcet bench_sheet grafcet_bench_999.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 0.state=1 9.state=1 10.state=9 10.pot=N 11.state=1 13.state=0 15.pot=0 17.pot=0)
zv_family_fixture(grafcet bench_sheet_next grafcet_bench_999.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 9.state=0 10.pot=0 13.state=1 15.state=13 15.pot=N 17.pot=0)

# The hand-drawn parallel sequence: -S1 (2) starts steps 1 (6) and 2 (7); -S2 (10) and -S3
# (11) leave their tokens on the lines under them (12, 13), which wait above the convergence
# bar (14) and mark it and the line under it (15) once both are there; -S4 (16) leads back to
# step 0.
zv_family_fixture(grafcet hand_parallel_waits grafcet_hand_parallel_lines.cad
  ARGS --ticks 4 --click=-S1@2 --click=-S2@3 --click=-S3@4
  EXPECT 0.state=0 6.state=0 7.state=0 12.pot=N 12.state=10 13.pot=N 14.pot=N 15.pot=N 16.state=1)
zv_family_fixture(grafcet hand_parallel_joins grafcet_hand_parallel_lines.cad
  ARGS --ticks 5 --click=-S1@2 --click=-S2@3 --click=-S3@4 --click=-S4@5
  EXPECT 0.state=1 12.pot=0 13.pot=0 14.pot=0 16.state=0)

# The jumps standing on their neighbours: -S1 (3) leads to step 1 (5), which hands straight
# over to output link "7" (6) and on to step 2 (8); -S2 (10) through output link "8" (12) to
# input link "8" (13), which holds the token for -S3 (14) standing under it.
zv_family_fixture(grafcet links_standing grafcet_links_standing.cad ARGS --ticks 3 --click=-S1@2 --click=-S2@3
  EXPECT 1.state=0 5.state=0 6.state=0 8.state=0 12.state=0 13.state=1 14.state=1)

# The macro step (4) whose expansion is joined by lines of other lengths: -S1 (2) starts it,
# and it its entry step (11).
zv_family_fixture(grafcet macro_lines grafcet_macro_lines.cad ARGS --ticks 2 --click=-S1@2
  EXPECT 0.state=0 4.state=2 11.state=1 12.pot=N 13.state=1 15.state=0)

# A jump back into a branch's first line under a divergence bar: -S (2) starts steps 1 (6) and
# 2 (7); the bar (3) waits for -S alone.
zv_family_fixture(grafcet and_repeating_branch grafcet_and_repeating_branch.cad ARGS --ticks 2 --click=-S@2
  EXPECT 0.state=0 6.state=1 7.state=1 3.pot=0)
# -B2 (4) standing under the divergence bar (3) holds its branch's token, shown on it (value 1),
# while step 3 (8) is entered.
zv_family_fixture(grafcet and_hanging_transition grafcet_and_hanging_transition.cad ARGS --ticks 2 --click=-B1@2
  EXPECT 0.state=0 4.state=1 4.value=1 6.state=0 8.state=1 3.pot=0)
