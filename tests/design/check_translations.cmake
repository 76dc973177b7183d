# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation file of the tree is complete: no text is left unfinished
# (tools/translations adds a new text as unfinished until it is translated).
#
# cmake -DSOURCE_DIR= -P check_translations.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files "${SOURCE_DIR}/measure/*.ts" "${SOURCE_DIR}/tankcalc/*.ts" "${SOURCE_DIR}/bearing/*.ts")
if(NOT files)
  message(FATAL_ERROR "no translation files found")
endif()
set(problems "")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    string(APPEND problems "  ${file}: ${count} texts unfinished\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "Translations are incomplete:\n${problems}")
endif()
