# The page's board written from the layout: the real template gets each
# control's classes, text, hidden and place, and a template that lacks an
# element or the places' marker, or gives an element a look or a text of its
# own, is refused.
#   cmake -DNODE=node -DPROGRAM=board-markup.js -DTEMPLATE=web/index.html -DWORK=FOLDER -P board_markup_test.cmake
file(MAKE_DIRECTORY ${WORK})
file(READ ${TEMPLATE} template)
set(failures 0)

function(run page)
  file(WRITE ${WORK}/template.html "${page}")
  file(REMOVE ${WORK}/page.html)
  execute_process(COMMAND ${NODE} ${PROGRAM} ${WORK}/template.html ${WORK}/page.html
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  set(result ${result} PARENT_SCOPE)
  set(error "${error}" PARENT_SCOPE)
endfunction()

run("${template}")
file(READ ${WORK}/page.html page)
foreach(wanted
    "<span id=\"Day\" class=\"label\">1</span>"
    "<span id=\"TxtResLiq\" class=\"label\">&lt;--  Reserve  --&gt;</span>"
    "class=\"label warning\" hidden>Too High !</span>"
    "<span id=\"TtureA\" class=\"label\" hidden>TtureA</span>"
    "<h1 id=\"Panel5\" class=\"panel\">Kelvara</h1>"
    "aria-valuemax=\"100\" class=\"bar\">"
    "data-click=\"BitBtnDiedClick\" class=\"ok\" hidden>"
    "#Panel1 { left: 72px; top: 192px; width: 81px; height: 97px; }"
    "#Label4 { left: 16px; top: 28px; }")
  string(FIND "${page}" "${wanted}" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(SEND_ERROR "the page lacks ${wanted} (${result}): ${error}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

function(refused what page message)
  run("${page}")
  if(result EQUAL 0 OR NOT error MATCHES "${message}" OR EXISTS ${WORK}/page.html)
    message(SEND_ERROR "${what}: not refused (${result}): ${error}")
    math(EXPR failures "${failures} + 1")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

string(REPLACE "<span id=\"Day\"></span>" "" page "${template}")
refused("no element for Day" "${page}" "needs one element id=\"Day\"")
string(REPLACE "<span id=\"Day\"></span>" "<span id=\"Day\"></span><span id=\"Day\"></span>" page "${template}")
refused("two elements for Day" "${page}" "needs one element id=\"Day\"")
string(REPLACE "<span id=\"Day\"></span>" "<span id=\"Day\" class=\"label\"></span>" page "${template}")
refused("a class of its own" "${page}" "gives the look of the element id=\"Day\"")
string(REPLACE "<span id=\"TxtWrnC\" " "<span id=\"TxtWrnC\" hidden " page "${template}")
refused("a hidden of its own" "${page}" "gives the look of the element id=\"TxtWrnC\"")
string(REPLACE "<span id=\"Day\"></span>" "<span id=\"Day\">1</span>" page "${template}")
refused("a text of its own" "${page}" "gives the text of the element id=\"Day\"")
string(REPLACE "/* the board's places */" "" page "${template}")
refused("no marker for the places" "${page}" "style has no")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the board markup's checks failed")
endif()
