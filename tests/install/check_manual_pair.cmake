# SPDX-License-Identifier: GPL-3.0-or-later
# The English manual is a translation of the Russian one: the same sections,
# anchors and links in the same order, the same figures, tables, rows, lists
# and examples, and every picture it shows exists. A change to one manual that
# the other lacks shows here.
#
# cmake -DRUSSIAN= -DENGLISH= -P check_manual_pair.cmake
cmake_minimum_required(VERSION 3.25)

set(problems)

# What must agree, as one list per manual: its language, then each anchor,
# local link and picture (by file name) in order, then the count of each
# structural tag.
function(outline out file)
  file(READ "${file}" html)
  set(result)
  string(REGEX MATCH "<html lang=\"[a-z]+\"" lang "${html}")
  list(APPEND result "${lang}")
  string(REGEX MATCHALL "(id|href)=\"#?[^\"]*\"|<img src=\"[^\"]*\"" refs "${html}")
  foreach(ref IN LISTS refs)
    if(ref MATCHES "^<img src=\"(.*/)?([^/\"]+)\"$")
      list(APPEND result "img ${CMAKE_MATCH_2}")
    elseif(ref MATCHES "^(id|href)=\"(#[^\"]*|[a-z-]+)\"$")
      list(APPEND result "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    endif()
  endforeach()
  foreach(tag h2 h3 h4 figure table tr th td ol ul li pre)
    string(REGEX MATCHALL "<${tag}[ >]" found "${html}")
    list(LENGTH found n)
    list(APPEND result "<${tag}> ${n}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

outline(ru "${RUSSIAN}")
outline(en "${ENGLISH}")
list(GET ru 0 ru_lang)
list(GET en 0 en_lang)
if(NOT ru_lang STREQUAL "<html lang=\"ru\"" OR NOT en_lang STREQUAL "<html lang=\"en\"")
  list(APPEND problems "languages: ${ru_lang} and ${en_lang}")
endif()
list(REMOVE_AT ru 0)
list(REMOVE_AT en 0)
list(LENGTH ru n_ru)
list(LENGTH en n_en)
if(n_ru EQUAL 0)
  list(APPEND problems "nothing read from ${RUSSIAN}")
endif()
if(NOT ru STREQUAL en)
  # Name the first difference.
  set(i 0)
  while(i LESS n_ru AND i LESS n_en)
    list(GET ru ${i} a)
    list(GET en ${i} b)
    if(NOT a STREQUAL b)
      break()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  set(a "(end)")
  set(b "(end)")
  if(i LESS n_ru)
    list(GET ru ${i} a)
  endif()
  if(i LESS n_en)
    list(GET en ${i} b)
  endif()
  list(APPEND problems "the manuals part at item ${i}: Russian '${a}', English '${b}'")
endif()

# Every local picture and style sheet of the English manual exists in the tree.
get_filename_component(dir "${ENGLISH}" DIRECTORY)
file(READ "${ENGLISH}" html)
string(REGEX MATCHALL "(src|href)=\"[^\"#:]+\"" refs "${html}")
foreach(ref IN LISTS refs)
  string(REGEX REPLACE "^(src|href)=\"([^\"]*)\"$" "\\2" target "${ref}")
  if(NOT EXISTS "${dir}/${target}")
    list(APPEND problems "the English manual refers to ${target}, which does not exist")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The two manuals differ:\n  ${text}")
endif()
