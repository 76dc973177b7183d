# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries under test carry the fuzzer's coverage instrumentation too:
# without it the fuzzers see only their own few lines and search blind.
foreach(lib measure_text measure_catalogue measure_convert measure_settings measure_launch measure_cli_core)
  if(TARGET ${lib})
    target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  endif()
endforeach()
# measure-cli links statically, which the sanitizers' runtimes cannot; the
# fuzz build has no use for it.
if(TARGET measure-cli)
  set_target_properties(measure-cli PROPERTIES EXCLUDE_FROM_ALL TRUE)
endif()

# Fuzzers of the settings store, the configurations file and the program
# path of a desktop handler's command.
ea_add_fuzzer(fuzz_configurations ${CMAKE_CURRENT_LIST_DIR}/configurations_fuzzer.cpp)
target_link_libraries(fuzz_configurations PRIVATE measure_settings)

ea_add_fuzzer(fuzz_settings ${CMAKE_CURRENT_LIST_DIR}/settings_fuzzer.cpp)
target_link_libraries(fuzz_settings PRIVATE measure_settings)

ea_add_fuzzer(fuzz_launch ${CMAKE_CURRENT_LIST_DIR}/launch_fuzzer.cpp)
target_link_libraries(fuzz_launch PRIVATE measure_launch)

# The search table's row builder lives in the catalogue library.
ea_add_fuzzer(fuzz_search ${CMAKE_CURRENT_LIST_DIR}/search_fuzzer.cpp)
target_link_libraries(fuzz_search PRIVATE measure_catalogue)
