# The GRAFCET actions fixture through the probe at zoom 3 and 2.7 (action_fixtures.cpp
# builds it): the loop of grafcet_loop.cad with an action of each kind. Actions: -K4 (19,
# continuous, limit 8 ticks, initial step), -K1 set (20, step 1), -K2 (21, continuous, delay 8
# ticks, chained), -K1 reset (22, step 2), -K3 (23, pulse, chained); the test inputs -K1..-K4
# are 24..27. An action's nets are m_nNet3..m_nNet9: the fourth is 1 once its timers are
# loaded, then the delay and limit ticks left and whether it is in effect (value: 1 once its
# limit has run out).
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Simulation start counts as the activation of the initial step's action: its limit loads.
zv_family_fixture(grafcet actions_start grafcet_actions.cad ARGS --ticks 2
  EXPECT 19.state=1 19.value=0 19.nets=-2,-2,-2,1,0,1,5 27.state=1 24.state=0)
zv_family_fixture(grafcet actions_limit grafcet_actions.cad ARGS --ticks 9
  EXPECT 19.value=1 19.nets=-2,-2,-2,1,0,0,0 27.state=0)
# Step 1: the set action at once, the delayed one counting down, then in effect.
zv_family_fixture(grafcet actions_set grafcet_actions.cad ARGS --ticks 11 --click=-S1@10
  EXPECT 4.state=1 20.state=1 24.state=1 21.nets=-2,-2,-2,1,6,0,0 25.state=0)
zv_family_fixture(grafcet actions_delay grafcet_actions.cad ARGS --ticks 18 --click=-S1@10
  EXPECT 21.nets=-2,-2,-2,1,0,1,0 25.state=1 24.state=1)
# Step 2: -K1 reset, -K2 off with its step, the pulse -K3 on for three ticks.
zv_family_fixture(grafcet actions_reset grafcet_actions.cad
  ARGS --ticks 20 --click=-S1@10 --click=-S1@19 --click=-S2@19
  EXPECT 8.state=1 24.state=0 25.state=0 26.state=1 27.state=0)
zv_family_fixture(grafcet actions_pulse grafcet_actions.cad
  ARGS --ticks 23 --click=-S1@10 --click=-S1@19 --click=-S2@19
  EXPECT 8.state=1 23.value=1 26.state=0)
