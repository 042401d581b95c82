# The test sources compiled to units (tests/CMakeLists.txt) each hold their body in a namespace
# of their own, named after the source's path under tests/ less ".cpp", its slashes as
# underscores, behind "zvt_": tests/families/logic/outputs_test.cpp opens, after its includes,
#   namespace zvt_families_logic_outputs_test {
#   namespace {
# and closes both at its end. So a helper of one source is out of sight of every other source of
# its unit, whatever its name or signature. A fixture builder (tests/families/*/fixtures.cpp)
# holds its helpers so, and the functions its header declares follow, outside, each opening with
#   using namespace zvt_families_logic_fixtures;
# A test program's main() stands alone in its source, outside any namespace.
#
# zv_check_test_namespaces(<tests folder> <sources>...): configuring fails, naming every source
# that lacks its namespace and the line it should open with.
#
# As a script: cmake -DROOT=<tests folder> -P check_test_namespaces.cmake checks every
# *_test.cpp below ROOT the same way.

function(zv_test_namespace_of out root source)
  file(RELATIVE_PATH rel "${root}" "${source}")
  string(REGEX REPLACE "\\.cpp$" "" rel "${rel}")
  string(REPLACE "/" "_" rel "${rel}")
  set(${out} "zvt_${rel}" PARENT_SCOPE)
endfunction()

function(zv_check_test_namespaces root)
  set(missing "")
  foreach(source IN LISTS ARGN)
    zv_test_namespace_of(name "${root}" "${source}")
    file(STRINGS "${source}" opening REGEX "^namespace ${name} {$" LIMIT_COUNT 1)
    file(STRINGS "${source}" closing REGEX "^}  // namespace ${name}$" LIMIT_COUNT 1)
    file(STRINGS "${source}" main REGEX "^int main[(]" LIMIT_COUNT 1)
    if((NOT opening OR NOT closing) AND NOT main)
      file(RELATIVE_PATH rel "${root}" "${source}")
      string(APPEND missing "\n  ${rel}: namespace ${name} { namespace { ... } }")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "Test sources without a namespace of their own (each is compiled in a unit with others; "
                        "put everything after its includes in it, scripts/check_test_namespaces.cmake):${missing}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND ROOT)
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
  file(GLOB_RECURSE sources "${ROOT}/*.cpp")
  zv_check_test_namespaces("${ROOT}" ${sources})
  message(STATUS "Every test source has its namespace")
endif()
