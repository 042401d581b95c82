# The LOGO! fixtures through the probe at zoom 3 and 2.7 (tests/families/logo/fixtures.cpp
# builds the circuits). A module's terms are the letters last sampled at Q1 first, Q1 second,
# .., Q4 second, its inputs field the input levels of the line drawing (m_strText9).
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# logo_module.cad: module LOGO (0) on '+' / '-'; I1 through the control switch -S1 (7), I2 fed;
# rungs I1 (21) -> Q1 (22), I2 (25) -> Q2 (26); relay Q1 onto the lead 13 and indicator -H1
# (14), relay Q2 onto the lead 17 and indicator -H2 (18).
zv_family_fixture(logo module_idle logo_module.cad ARGS --ticks 2
  EXPECT 0.inputs=01000000 0.terms=+0++00000 21.state=0 25.state=1 26.state=1 13=0 14.state=0
         17=+ 17.terms=0*0000000 18.state=1)
zv_family_fixture(logo module_switched logo_module.cad ARGS --ticks 3 --click=-S1@1
  EXPECT 7.state=1 0.inputs=11000000 0.terms=++++00000 21.state=1 22.state=1 13=+ 13.terms=0*0000000
         14.state=1 18.state=1)

# logo_pictures.cad: modules L1, L2, L3 (0, 14, 28) in the picture styles 1, 2, 3, each closing
# its relay Q1 onto its lead (13, 27, 41) through its own rung I1 -> Q1.
zv_family_fixture(logo pictures logo_pictures.cad ARGS --ticks 3
  EXPECT 0.terms=110000000 13=1 14.terms=110000000 27=1 28.terms=110000000 41=1 0.variant=1 28.variant=3)

# The input image row of the module's inputs after the run (I2 on, I1 off).
add_test(NAME zvsim_logo_dump_io
  COMMAND zvsim run ${ZV_FAMILY_DATA}/logo_module.cad --ticks 2 --dump-io)
set_tests_properties(zvsim_logo_dump_io PROPERTIES PASS_REGULAR_EXPRESSION
  "\ninbits=01000000,00000000,")
