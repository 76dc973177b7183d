# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTOOL=<command;args> -DFILE=<file> -P validate.cmake
# Fails when the validator fails or reports any error or warning; hints and
# infos pass.
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "no such file: ${FILE}")
endif()
execute_process(COMMAND ${TOOL} ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FILE}: the validator exited with ${rc}")
endif()
# desktop-file-validate: "file: warning: ..."; appstreamcli: "  W: id:line: tag".
if(out MATCHES "(: (error|warning):)|(\n *[EW]: )")
  message(FATAL_ERROR "${FILE}: the validator reported a problem")
endif()
