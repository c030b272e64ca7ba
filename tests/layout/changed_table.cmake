# SPDX-License-Identifier: MIT
# Compiles the board table with one change made to a copy of it: the entries
# FIRST and SECOND swapped, or FIRST left out when SECOND is empty, or no
# change when FIRST is empty. Prints what the compiler says, and fails when it
# refuses the unchanged table or the change finds no entry to act on.
#
#   cmake -DTABLE=board_layout.h -DFIRST=... -DSECOND=... -DCOPY=dir
#         -DCOMPILER=c++ -DFOLDERS=,-Ia,-Ib -DPROBE=include_probe.cpp -P changed_table.cmake
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
file(READ ${TABLE} text)
if(FIRST)
  foreach(entry IN ITEMS "${FIRST}" "${SECOND}")
    if(entry)
      string(FIND "${text}" "${entry}" at)
      string(FIND "${text}" "${entry}" last REVERSE)
      if(at EQUAL -1 OR NOT at EQUAL last)
        message(FATAL_ERROR "the table needs one entry '${entry}'")
      endif()
    endif()
  endforeach()
  string(REPLACE "${FIRST}" "@first@" text "${text}")
  if(SECOND)
    string(REPLACE "${SECOND}" "${FIRST}" text "${text}")
  endif()
  string(REPLACE "@first@" "${SECOND}" text "${text}")
endif()
file(WRITE ${COPY}/run/board_layout.h "${text}")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${COPY} ${FOLDERS}
                        "-DPROBE_HEADER=\"run/board_layout.h\"" ${PROBE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT FIRST AND NOT status EQUAL 0)
  message(FATAL_ERROR "the unchanged table does not compile")
endif()
