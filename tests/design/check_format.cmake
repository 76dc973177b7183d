# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the tree is formatted as the root .clang-format says.
#
# cmake -DSOURCE_DIR= -DCLANG_FORMAT= -P check_format.cmake
cmake_minimum_required(VERSION 3.25)

set(patterns)
foreach(folder measure fields tankcalc bearing tests tools)
  list(APPEND patterns "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
endforeach()
file(GLOB_RECURSE sources ${patterns})
list(LENGTH sources count)
execute_process(
  COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${sources}
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Not formatted (run clang-format -i on them):\n${out}")
endif()
message(STATUS "${count} files formatted")
