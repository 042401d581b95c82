# zvsim iorecord: the record written byte for byte, read back when it carries the other
# program's mark, refused when it does not or when a field is malformed.
#   ZVSIM  the probe
#   OUT    a folder for the record files
file(MAKE_DIRECTORY ${OUT})

function(run_write out_var)
  execute_process(COMMAND ${ZVSIM} iorecord write ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "iorecord write ${ARGN} failed (${rc})")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_read name text expected)
  file(WRITE ${OUT}/${name}.txt "${text}")
  execute_process(COMMAND ${ZVSIM} iorecord read INPUT_FILE ${OUT}/${name}.txt
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: read gave (${rc})\n${out}\nexpected\n${expected}")
  endif()
endfunction()

# The idle record: "E/S", 8 + 16 + 8 + 16 fields ending in 0, the mark 0, then \0.
string(REPEAT "   0" 8 bytes)
string(REPEAT "     0" 16 words)
set(idle "E/S${bytes}${words}${bytes}${words} 0")
run_write(out --in 0,0,0,0,0,0,0,0 --out 0,0,0,0,0,0,0,0)
if(NOT out STREQUAL "${idle}\\0\n")
  message(FATAL_ERROR "idle record:\n${out}")
endif()
string(LENGTH "${idle}" n)
if(NOT n EQUAL 261)
  message(FATAL_ERROR "idle record of ${n} characters")
endif()

# A record with bits set: its columns, then read back once it carries the mark 1.
run_write(out --in 5,0,0,0,0,0,0,255 --out 0,12,0,0,0,0,0,128 --words 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,99999)
string(SUBSTRING "${out}" 0 261 rec)
string(SUBSTRING "${rec}" 3 4 in0)
string(SUBSTRING "${rec}" 31 4 in7)
string(SUBSTRING "${rec}" 135 4 out1)
string(SUBSTRING "${rec}" 159 4 out7)
string(SUBSTRING "${rec}" 253 8 tail)
if(NOT in0 STREQUAL "   5" OR NOT in7 STREQUAL " 255" OR NOT out1 STREQUAL "  12" OR NOT out7 STREQUAL " 128"
   OR NOT tail STREQUAL " 99999 0")
  message(FATAL_ERROR "columns of\n${rec}")
endif()
string(SUBSTRING "${rec}" 0 260 head)
expect_read(partner "${head}1" "in=5,0,0,0,0,0,0,255\nout=0,12,0,0,0,0,0,128\nwords=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,99999\n")
expect_read(partner_longer "${head}1 and more\n" "in=5,0,0,0,0,0,0,255\nout=0,12,0,0,0,0,0,128\nwords=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,99999\n")

# Refused: this program's own mark, a short text, a malformed field, another tag.
expect_read(own "${rec}" "refused\n")
expect_read(short "${head}" "refused\n")
string(SUBSTRING "${head}" 7 253 rest)
expect_read(letter_in_byte "E/S 12a${rest}1" "refused\n")
string(SUBSTRING "${head}" 3 257 body)
expect_read(tag "E/X${body}1" "refused\n")
