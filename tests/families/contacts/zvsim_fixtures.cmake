# The contacts fixtures run through the probe at zoom 3 and 2.7: zvsim run --dump and the dump
# fields that matter (tests/families/contacts/fixtures.cpp builds the circuits; the slot
# numbers are listed there). --click presses a device by its designation before the given
# tick, --release lets it go through the button-up handler.
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# Push button -S1 (slot 0) between a supply and a wire (slot 3): the wire is lit while the
# button is held, and the panel button of the same name (10) is held with it.
zv_family_fixture(contacts button_at_rest contacts_buttons.cad ARGS --ticks 1 EXPECT 0.state=0 3.pot=0 8.pot=1 14.pot=1)
zv_family_fixture(contacts button_held contacts_buttons.cad ARGS --ticks 2 --click=-S1@1
  EXPECT 0.state=1 0.prev=1 0.terms=110000000 3.pot=1 10.state=1 10.prev=1)
zv_family_fixture(contacts button_released contacts_buttons.cad ARGS --ticks 3 --click=-S1@1 --release=-S1@3
  EXPECT 0.state=0 0.prev=0 3.pot=0 10.state=0)
# A click between two ticks holds the button through the next tick only.
zv_family_fixture(contacts button_quick_click contacts_buttons.cad ARGS --ticks 1 --click=-S1@1 --release=-S1@1
  EXPECT 0.state=1 3.pot=1)
zv_family_fixture(contacts button_quick_click_over contacts_buttons.cad ARGS --ticks 2 --click=-S1@1 --release=-S1@1
  EXPECT 0.state=0 3.pot=0)
# Mushroom NO+NC (4): 11-12 (wire 8) at rest, 13-14 pressed; changeover (11): 11-12 (14) at rest, 11-14 (15) pressed.
zv_family_fixture(contacts mushroom_and_changeover_pressed contacts_buttons.cad
  ARGS --ticks 2 --click=-S2@1 --click=-S3@1 EXPECT 4.state=1 8.pot=0 14.pot=0 15.pot=1 4.nets=5,6,-2,-2,-2,-2,-2)

# Auxiliary contacts named like a control switch (0) follow its clicks: NO (out 7), NC (11),
# NO+NC's break side (16), changeover 11-12 (21) and 11-14 (22).
zv_family_fixture(contacts auxiliary_at_rest contacts_auxiliary.cad ARGS --ticks 1
  EXPECT 4.state=0 7.pot=0 11.pot=1 16.pot=1 21.pot=1 22.pot=0)
zv_family_fixture(contacts auxiliary_actuated contacts_auxiliary.cad ARGS --ticks 2 --click=-K1@1
  EXPECT 4.state=1 4.prev=1 7.pot=1 11.pot=0 16.pot=0 21.pot=0 22.pot=1)

# Control switches latch: the first click closes NO -S1 (out 3) and opens NC -S2 (out 7), a
# release does nothing, the second click puts them back.
zv_family_fixture(contacts control_switch_latched contacts_control_switches.cad
  ARGS --ticks 3 --click=-S1@1 --click=-S2@1 --release=-S1@2 EXPECT 0.state=1 3.pot=1 4.state=1 7.pot=0)
zv_family_fixture(contacts control_switch_back contacts_control_switches.cad
  ARGS --ticks 3 --click=-S1@1 --click=-S1@3 EXPECT 0.state=0 0.prev=0 3.pot=0)

# Limit switches held with the mouse: NO+NC -S3 (8) passes 11-12 (wire 12) at rest only.
zv_family_fixture(contacts limit_switch_held contacts_limit_switches.cad ARGS --ticks 2 --click=-S3@1 --click=-S1@1
  EXPECT 8.state=1 12.pot=0 3.pot=1)
zv_family_fixture(contacts limit_switch_released contacts_limit_switches.cad
  ARGS --ticks 3 --click=-S3@1 --release=-S3@3 EXPECT 8.state=0 12.pot=1)

# The thermal relay -F1 (0) trips its contacts: NO (out 4), NC (8), NO+NC's break side (13),
# changeover 95-96 (18) and 95-98 (19); the contact of -F2 (out 23) stays closed.
zv_family_fixture(contacts thermal_at_rest contacts_thermal.cad ARGS --ticks 1
  EXPECT 4.pot=0 8.pot=1 13.pot=1 18.pot=1 19.pot=0 23.pot=1)
zv_family_fixture(contacts thermal_tripped contacts_thermal.cad ARGS --ticks 2 --click=-F1@1
  EXPECT 0.state=1 1.state=1 4.pot=1 8.pot=0 13.pot=0 18.pot=0 19.pot=1 20.state=0 23.pot=1)

# Selectors and crossover switch: I-0-II (0) passes nothing at 0, 1-2 (3) at I; I-II-III (5)
# passes 1-2 (8) at I, 1-3 (9) at II, 1-4 (10) at III; the crossover switch (11) passes 1-4
# (16) at rest and 1-3 (15) operated.
zv_family_fixture(contacts selectors_at_rest contacts_selectors.cad ARGS --ticks 1
  EXPECT 3.pot=0 4.pot=0 8.pot=1 9.pot=0 16.pot=1 15.pot=0)
zv_family_fixture(contacts selectors_one_click contacts_selectors.cad
  ARGS --ticks 2 --click=-S1@1 --click=-S2@1 --click=-S3@1 EXPECT 0.state=1 3.pot=1 5.state=1 9.pot=1 8.pot=0 15.pot=1 16.pot=0)
zv_family_fixture(contacts selectors_cycle contacts_selectors.cad
  ARGS --ticks 4 --click=-S1@1 --click=-S1@2 --click=-S2@1 --click=-S2@2 --click=-S2@3
  EXPECT 0.state=0 3.pot=0 5.state=0 8.pot=1 10.pot=0)

# The 999-slot sheet with a click on one device of each kind: no fault.
zv_family_fixture(contacts bench_sheet contacts_bench_999.cad
  ARGS --ticks 2 --click=-S8000@1 --click=-S8008@1 --click=-S8021@1 EXPECT 0.state=0 1.pot=1)
