# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation file of the tree holds every text of its program's code
# and forms, each translated: a copy of each file is brought up to date with
# lupdate, as tools/translations does, and must then have nothing unfinished.
#
# cmake -DSOURCE_DIR= -DLUPDATE= -DWORK_DIR= -P check_translations.cmake
cmake_minimum_required(VERSION 3.25)
# program | its translations folder | the folders lupdate reads
set(programs "measure|measure/ui/translations|measure/ui,measure/res" "tankcalc|tankcalc/translations|tankcalc"
             "bearing|bearing/translations|bearing")
set(problems "")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(entry IN LISTS programs)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 program)
  list(GET parts 1 folder)
  list(GET parts 2 sources)
  string(REPLACE "," ";" sources "${sources}")
  set(files "")
  foreach(dir IN LISTS sources)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${dir}/*.cpp" "${SOURCE_DIR}/${dir}/*.h" "${SOURCE_DIR}/${dir}/*.ui")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  file(GLOB translations "${SOURCE_DIR}/${folder}/${program}_*.ts")
  if(NOT translations)
    string(APPEND problems "  ${folder}: no translation file\n")
  endif()
  foreach(ts IN LISTS translations)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
    execute_process(COMMAND "${LUPDATE}" -no-obsolete -locations none -tr-function-alias translate+=UiText ${files}
                            -ts "${WORK_DIR}/${name}"
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      string(APPEND problems "  ${name}: lupdate failed: ${err}\n")
      continue()
    endif()
    file(READ "${WORK_DIR}/${name}" text)
    string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
      string(APPEND problems "  ${folder}/${name}: ${count} texts untranslated or missing (run tools/translations)\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Translations are incomplete:\n${problems}")
endif()
