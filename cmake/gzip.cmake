# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DGZIP= -DIN= -DOUT= -P gzip.cmake: compresses IN into OUT at the
# highest level, without the file name and time stamp, so that packages
# built from the same sources are the same.
execute_process(COMMAND ${GZIP} -9 -n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gzip failed on ${IN}")
endif()
