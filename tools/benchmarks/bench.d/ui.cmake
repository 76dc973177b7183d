# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the windows and of the files behind them.
add_executable(bench_configurations ${CMAKE_CURRENT_LIST_DIR}/configurations_bench.cpp)
target_link_libraries(bench_configurations PRIVATE measure_settings benchmark::benchmark benchmark::benchmark_main)

if(TARGET measure_dialogs)
  add_executable(bench_search ${CMAKE_CURRENT_LIST_DIR}/search_bench.cpp)
  target_include_directories(bench_search PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(bench_search PRIVATE measure_dialogs benchmark::benchmark)
endif()

if(TARGET measure_ui)
  add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
  target_include_directories(bench_window PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(bench_window PRIVATE measure_ui benchmark::benchmark Qt6::Test)
  # The idle-memory figure starts the program that stands beside the benchmark.
  add_dependencies(bench_window measure)
endif()
