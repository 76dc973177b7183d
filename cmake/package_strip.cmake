# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging folder, after CPACK_STRIP_FILES stripped the
# programs and before it packs them: removes the compilers' version notes
# (.comment) that strip keeps, as Debian's own packages lose them.
# CPACK_EA_PROGRAM_DIRS: the programs' folders under the prefix.
set(programs)
foreach(dir IN LISTS CPACK_EA_PROGRAM_DIRS)
  file(GLOB found LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${dir}/*")
  list(APPEND programs ${found})
endforeach()
if(NOT programs)
  message(FATAL_ERROR "no programs found in the staging folder ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  file(READ "${program}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  execute_process(COMMAND "${CPACK_EA_OBJCOPY}" --remove-section=.comment "${program}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objcopy failed on ${program}")
  endif()
endforeach()
