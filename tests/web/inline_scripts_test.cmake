# SPDX-License-Identifier: MIT
# The page's inliner: it writes both scripts into the page, and refuses a
# script that an HTML parser would end early.
#   cmake -DINLINER=web/inline_scripts.cmake -DWORK=FOLDER -P inline_scripts_test.cmake
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/index.html "<body>\n<script src=\"page.js\"></script>\n<script src=\"kelvara.js\"></script>\n")
set(failures 0)

function(check what page_script module expected)
  file(WRITE ${WORK}/page.js "${page_script}\n")
  file(WRITE ${WORK}/kelvara.js "${module}\n")
  file(REMOVE ${WORK}/page.html)
  execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${WORK}/index.html -DPAGE_SCRIPT=${WORK}/page.js
    -DMODULE=${WORK}/kelvara.js -DOUTPUT=${WORK}/page.html -P ${INLINER}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  if(expected STREQUAL "inlined")
    file(READ ${WORK}/page.html page)
    set(wanted "<body>\n<script>\n${page_script}\n</script>\n<script>\n${module}\n</script>\n")
    if(NOT result EQUAL 0 OR NOT page STREQUAL wanted)
      message(SEND_ERROR "${what}: not inlined as expected (${result}): ${error}${page}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(result EQUAL 0 OR NOT error MATCHES "would close its script element early" OR EXISTS ${WORK}/page.html)
    message(SEND_ERROR "${what}: not refused (${result}): ${error}")
    math(EXPR failures "${failures} + 1")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

check("plain scripts" "var page = '<scr' + 'ipt>'" "var module = 1" inlined)
check("a closing tag in the page script" "var t = '</script>'" "var module = 1" refused)
check("a closing tag in capitals" "var t = '</SCRIPT>'" "var module = 1" refused)
check("a closing tag in mixed case in the module" "var page = 1" "var t = '</sCrIpT '" refused)
check("a comment opening in the page script" "var t = '<!--'" "var module = 1" refused)
check("a comment opening in the module" "var page = 1" "if (a<!--b) {}" refused)

if(failures)
  message(FATAL_ERROR "${failures} inliner checks failed")
endif()
message(STATUS "all inliner checks passed")
