# The checked build's include rules, checked again by every build after a header or source
# changed (CMake works them out when it configures; an include added since is caught here):
#   cmake -DWORD=<word> -DSRC=<source folder> -DLIST=<file of sources, one a line> -DWHAT=<text>
#         [-DEXPECT=<file of sources>] [-DROOT=<folder paths are shown from>] [-DSTAMP=<file>]
#         -P check_sources_seeing.cmake
# Without EXPECT, it fails when a source of LIST sees WORD (zv_refuse_sources_seeing; WHAT says
# what the sources are). With EXPECT, when the sources of LIST that see WORD are no longer those
# EXPECT lists: CMake must configure again. A line of a list that is no whole path is taken from
# the list's folder. STAMP is touched when the check passes.
include(${CMAKE_CURRENT_LIST_DIR}/sources_seeing.cmake)

foreach(arg WORD SRC LIST WHAT)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "check_sources_seeing.cmake: give -D${arg}=...")
  endif()
endforeach()

function(read_list file out)
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${file}" lines)
  set(result "")
  foreach(line IN LISTS lines)
    if(NOT IS_ABSOLUTE "${line}")
      set(line "${dir}/${line}")
    endif()
    get_filename_component(line "${line}" ABSOLUTE)
    list(APPEND result "${line}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

read_list("${LIST}" sources)
get_filename_component(SRC "${SRC}" ABSOLUTE)
if(NOT DEFINED ROOT)
  set(ROOT "")
endif()
if(NOT DEFINED EXPECT)
  zv_refuse_sources_seeing("${WORD}" "${SRC}" "${sources}" "${WHAT}" "${ROOT}")
else()
  read_list("${EXPECT}" expected)
  zv_sources_seeing("${WORD}" "${SRC}" "${sources}" found)
  if(NOT found STREQUAL expected)
    set(gained ${found})
    set(lost ${expected})
    if(expected)
      list(REMOVE_ITEM gained ${expected})
    endif()
    if(found)
      list(REMOVE_ITEM lost ${found})
    endif()
    set(text "")
    foreach(f IN LISTS gained)
      string(APPEND text "\n  ${f} sees it now")
    endforeach()
    foreach(f IN LISTS lost)
      string(APPEND text "\n  ${f} no longer sees it")
    endforeach()
    if(NOT ROOT STREQUAL "")
      string(REPLACE "${ROOT}/" "" text "${text}")
    endif()
    message(FATAL_ERROR "The ${WHAT} that see ${WORD} are no longer those CMake configured; configure "
                        "again (cmake -S . -B build):${text}")
  endif()
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
