# The exchange fixtures through the probe at zoom 3 and 2.7, with records of the other program
# put on the clipboard by --partner (tests/families/io_exchange/fixtures.cpp builds the
# circuit): the input block (slot 0, byte 0: -S1, -S2), the NO contacts -S1 (3) and -S2 (7),
# the assign outputs -K1 (4) and -K2 (8), the output block (slot 9, byte 1: -K1, -K2).
include(${CMAKE_CURRENT_LIST_DIR}/../common/zvsim_fixture.cmake)

# No record of the other program: nothing is taken in.
zv_family_fixture(ioexchange idle ioexchange_blocks.cad ARGS --ticks 3
  EXPECT 3.state=0 4.state=0 7.state=0)
# Input bit 0 set: -S1 closes and -K1 energises; -S2 stays open.
zv_family_fixture(ioexchange bit0 ioexchange_blocks.cad ARGS --ticks 2 --partner=1,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0@2
  EXPECT 3.state=1 4.state=1 7.state=0 8.state=0)
# A later record clears bit 0 and sets bit 1.
zv_family_fixture(ioexchange bit1 ioexchange_blocks.cad ARGS --ticks 4 --partner=1,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0@2
  --partner=2,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0@4
  EXPECT 3.state=0 4.state=0 7.state=1 8.state=1)

# The images after the run and the record this program left on the clipboard: output byte 1
# carries -K1, the other program's output words come back unchanged, the mark is 0.
add_test(NAME zvsim_ioexchange_dump_io
  COMMAND zvsim run ${ZV_FAMILY_DATA}/ioexchange_blocks.cad --ticks 2
          --partner=1,0,0,0,0,0,0,0/0,0,0,0,0,0,0,0/7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,65535@2 --dump-io)
set_tests_properties(zvsim_ioexchange_dump_io PROPERTIES PASS_REGULAR_EXPRESSION
  "in=1,0,0,0,0,0,0,0\nout=0,1,0,0,0,0,0,0\nwords=7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,65535\ninbits=10000000,00000000,00000000,00000000,00000000,00000000,00000000,00000000\noutbits=00000000,10000000,00000000,00000000,00000000,00000000,00000000,00000000\nclipboard=E/S   1   0   0   0   0   0   0   0     0     0     0     0     0     0     0     0     0     0     0     0     0     0     0     0   0   1   0   0   0   0   0   0     7     0     0     0     0     0     0     0     0     0     0     0     0     0     0 65535 0\n")

# The record written and read by zvsim iorecord.
add_test(NAME zvsim_ioexchange_iorecord
  COMMAND ${CMAKE_COMMAND} -DZVSIM=$<TARGET_FILE:zvsim> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/zvsim_out/iorecord
          -P ${CMAKE_CURRENT_LIST_DIR}/iorecord_check.cmake)
