# The PLC link through the probe: the fixture's LOGO! and S7-1200 modules both ask for their
# link to 127.0.0.1. Against a port nobody serves, both fail and say so; against the node-snap7
# server (s7_peer_server.js, which runs the probe with the server's port), both connect (with
# answers awaited up to a minute, the most the probe takes: a busy machine's server answers
# long before). The time limits only end a probe or a server that hangs.
add_test(NAME zvsim_plc_link_refused
  COMMAND zvsim run ${CMAKE_SOURCE_DIR}/tests/data/plc_link_modules.cad --ticks 2 --status --plc-port 1)
set_tests_properties(zvsim_plc_link_refused PROPERTIES TIMEOUT 900 PASS_REGULAR_EXPRESSION
  "status: Error comunicaci[^ ]+n \\| Sin conexi[^ ]+n S7-1200 \\| Run\n")

find_program(ZV_NODE node)
if(ZV_NODE)
  if(DEFINED ENV{ZV_DEPS_CACHE})
    set(ZV_DEPS_CACHE_DIR $ENV{ZV_DEPS_CACHE})
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(ZV_DEPS_CACHE_DIR $ENV{XDG_CACHE_HOME}/zentorvik)
  else()
    set(ZV_DEPS_CACHE_DIR $ENV{HOME}/.cache/zentorvik)
  endif()
  add_test(NAME zvsim_plc_link_server
    COMMAND ${ZV_NODE} ${CMAKE_CURRENT_LIST_DIR}/s7_peer_server.js run
            1122f3 0102040810204080 a0a1a2a3a4a5a6a7 --
            $<TARGET_FILE:zvsim> run ${CMAKE_SOURCE_DIR}/tests/data/plc_link_modules.cad
            --ticks 2 --status --plc-port @PORT@ --plc-timeout 60000)
  # 77: the server could not start (package missing, no port): skipped, with its reason.
  set_tests_properties(zvsim_plc_link_server PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77
    ENVIRONMENT "NODE_PATH=${ZV_DEPS_CACHE_DIR}/node-snap7/node_modules"
    PASS_REGULAR_EXPRESSION "status:  \\| Conexi[^ ]+n S7-1200 \\| Run\n")
endif()
