# SPDX-License-Identifier: MIT
# Writes the page with its two scripts written into it, so that it is one
# file that a browser reads at once, from disk as well as from a server.
#   cmake -DTEMPLATE=index.html -DPAGE_SCRIPT=page.js -DMODULE=kelvara.js -DOUTPUT=page.html -P inline_scripts.cmake
file(READ ${TEMPLATE} html)
foreach(name page.js kelvara.js)
  if(name STREQUAL page.js)
    file(READ ${PAGE_SCRIPT} script)
  else()
    file(READ ${MODULE} script)
  endif()
  # An HTML parser ends the element at "</script" in any case, and after
  # "<!--" it may read a "<script" as nesting and the end as its.
  string(TOLOWER "${script}" lower)
  string(FIND "${lower}" "</script" closing)
  string(FIND "${script}" "<!--" comment)
  if(NOT closing EQUAL -1 OR NOT comment EQUAL -1)
    message(FATAL_ERROR "${name} would close its script element early")
  endif()
  set(element "<script src=\"${name}\"></script>")
  string(FIND "${html}" "${element}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} has no ${element}")
  endif()
  string(REPLACE "${element}" "<script>\n${script}</script>" html "${html}")
endforeach()
file(WRITE ${OUTPUT} "${html}")
