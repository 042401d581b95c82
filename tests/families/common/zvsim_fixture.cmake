# zv_family_fixture(FAMILY NAME FILE [ARGS ...] [EXPECT ...] [FAULT text]): a ctest per zoom
# (3 and 2.7; one of them under the address sanitizer), zvsim_FAMILY_NAME_zoomZ, that runs zvsim run --dump on tests/data/FILE with
# ARGS and checks the EXPECT items and the fault line (see zvsim_check.cmake). The time
# switches read the tests' clock (tests/test_clock.h), Thursday 10:30, unless ARGS gives a
# --clock of its own.
set(ZV_FAMILY_DATA ${CMAKE_CURRENT_LIST_DIR}/../../data)
set(ZV_FAMILY_CHECK ${CMAKE_CURRENT_LIST_DIR}/zvsim_check.cmake)

function(zv_family_fixture family name file)
  cmake_parse_arguments(P "" "FAULT" "ARGS;EXPECT" ${ARGN})
  if(NOT P_FAULT)
    set(P_FAULT none)
  endif()
  if(NOT P_ARGS MATCHES "(^|;)--clock(;|=|$)")
    list(PREPEND P_ARGS --clock 10:30/4)
  endif()
  set(zooms 3 2.7)
  # Under the address sanitizer (`make ubsan`) each fixture runs at one of the two zooms, the
  # fixtures taking them in turn: there the probe takes longer to start and end than the run it
  # checks, and `make test` runs both.
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    get_property(seen GLOBAL PROPERTY ZV_FAMILY_FIXTURES_SEEN)
    if(NOT seen)
      set(seen 0)
    endif()
    math(EXPR pick "${seen} % 2")
    math(EXPR seen "${seen} + 1")
    set_property(GLOBAL PROPERTY ZV_FAMILY_FIXTURES_SEEN ${seen})
    list(GET zooms ${pick} zooms)
  endif()
  foreach(zoom IN LISTS zooms)
    string(REPLACE "." "_" z ${zoom})
    add_test(NAME zvsim_${family}_${name}_zoom${z}
      COMMAND ${CMAKE_COMMAND} -DZVSIM=$<TARGET_FILE:zvsim> -DFILE=${ZV_FAMILY_DATA}/${file}
              "-DARGS=${P_ARGS};--zoom;${zoom}" "-DEXPECT=${P_EXPECT}" "-DFAULT=${P_FAULT}"
              -P ${ZV_FAMILY_CHECK})
  endforeach()
endfunction()
