# The coils fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/coils/fixtures.cpp builds the circuits; the slot
# numbers are listed there). value is a coil's supply at its last evaluation, net1 the
# flashing lamp's blink counter and a sounder's beep toggle, net1/net2 of a steady lamp the
# wires at its terminals and value whether it was lit through a chain.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Relay circuit: push button -S1 (2) feeds coil -K1 (4), whose contact (9) feeds lamp -H1 (11).
# The coil picks up in the tick of the press, the lamp lights at the end of the second.
zv_family_fixture(coils relay_picked_up coils_relay_circuit.cad ARGS --ticks 1 --click=-S1@1
  EXPECT 4.state=1 4.value=1 9.state=0 10.pot=0 11.state=0)
zv_family_fixture(coils relay_lamp_lit coils_relay_circuit.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 4.state=1 9.state=1 10.pot=1 11.state=1 11.prev=1 11.value=0)
# Let go before tick 3: the coil drops in tick 3, the lamp goes dark one tick later.
zv_family_fixture(coils relay_dropped coils_relay_circuit.cad ARGS --ticks 3 --click=-S1@1 --release=-S1@3
  EXPECT 4.state=0 4.value=0 11.state=1)
zv_family_fixture(coils relay_lamp_dark coils_relay_circuit.cad ARGS --ticks 4 --click=-S1@1 --release=-S1@3
  EXPECT 4.state=0 9.state=0 10.pot=0 11.state=0 11.prev=0)

# Step relay -K2 (4): one press turns it and its contact (27, out 28) on; held, it stays on; a
# second press after a let-go turns it off.
zv_family_fixture(coils step_relay_on coils_kinds.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 4.state=1 4.value=1 27.state=1 28.pot=1)
zv_family_fixture(coils step_relay_off coils_kinds.cad ARGS --ticks 4 --click=-S1@1 --release=-S1@2 --click=-S1@3
  EXPECT 4.state=0 4.value=1 27.state=0 28.pot=0)
# Bistable coil -K3 (15): set by -S2 it stays set after the let-go; -S3 resets it.
zv_family_fixture(coils bistable_latched coils_kinds.cad ARGS --ticks 3 --click=-S2@1 --release=-S2@2
  EXPECT 15.state=1 15.value=0 31.state=1 32.pot=1)
zv_family_fixture(coils bistable_reset coils_kinds.cad ARGS --ticks 4 --click=-S2@1 --release=-S2@2 --click=-S3@3
  EXPECT 15.state=0 15.value=2 31.state=0 32.pot=0)
# Valve coil -Y1 (22) picks up and drives no contact.
zv_family_fixture(coils valve_coil coils_kinds.cad ARGS --ticks 2 --click=-S4@1
  EXPECT 22.state=1 27.state=0 31.state=0)

# Lamps -H2 (9) and -H3 (11) in series between L and N: the joint (10) carries the chain
# letter and both are lit through the chain.
zv_family_fixture(coils lamps_in_series coils_signals.cad ARGS --ticks 1
  EXPECT 9.state=1 9.value=1 11.state=1 11.value=1 10.pot=A 9.net1=8 9.net2=10)
# Flashing lamp -H1 (4) fed by -S1: the blink counter runs while fed and restarts at 0.
zv_family_fixture(coils flashing_counts coils_signals.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 4.state=1 4.net1=3)
zv_family_fixture(coils flashing_stopped coils_signals.cad ARGS --ticks 4 --click=-S1@1 --release=-S1@4
  EXPECT 4.state=0 4.net1=0 4.prev=0)
# Bell, buzzer, siren and horn (18, 25, 32, 39) sound while -S2 is held.
zv_family_fixture(coils sounders_on coils_signals.cad ARGS --ticks 2 --click=-S2@1
  EXPECT 18.state=1 25.state=1 32.state=1 39.state=1 18.net1=1)
zv_family_fixture(coils sounders_off coils_signals.cad ARGS --ticks 3 --click=-S2@1 --release=-S2@3
  EXPECT 18.state=0 25.state=0 32.state=0 39.state=0 18.net1=0)
