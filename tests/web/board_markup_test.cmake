# SPDX-License-Identifier: MIT
# The page's board written from the layout: the real template gets each
# control's classes, text (a readout's after its unseen name, which is also
# its title), hidden and place, each scheme's colours, the sizes and the
# menu's items, and a template that lacks an element or the places',
# colours', sizes' or menu's marker, or gives an element a look or a text of
# its own, is refused. Each fault found is an
# error, and any error fails the test.
#   cmake -DNODE=node -DPROGRAM=board-markup.js -DTEMPLATE=web/index.html -DWORK=FOLDER -P board_markup_test.cmake
file(MAKE_DIRECTORY ${WORK})
file(READ ${TEMPLATE} template)

# Writes the page from the template with `from` replaced by `to`.
function(write from to)
  string(REPLACE "${from}" "${to}" changed "${template}")
  file(WRITE ${WORK}/template.html "${changed}")
  file(REMOVE ${WORK}/page.html)
  execute_process(COMMAND ${NODE} ${PROGRAM} ${WORK}/template.html ${WORK}/page.html
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  set(result ${result} PARENT_SCOPE)
  set(error "${error}" PARENT_SCOPE)
endfunction()

write("" "")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the template is refused (${result}): ${error}")
endif()
file(READ ${WORK}/page.html page)
foreach(wanted
    "<span id=\"Day\" class=\"label\" title=\"Day\"><span class=\"name\">Day </span>1</span>"
    "<span id=\"TxtResLiq\" class=\"label\">&lt;--  Reserve  --&gt;</span>"
    "class=\"label warning\" hidden>Too High !</span>"
    "<span id=\"TtureA\" aria-hidden=\"true\" class=\"label\" title=\"Reactor temperature\" hidden><span class=\"name\">Reactor temperature </span>TtureA</span>"
    "<span id=\"ResL2\" aria-hidden=\"true\" class=\"label\" title=\"Loop 2 reserve\"><span class=\"name\">Loop 2 reserve </span>ResL2</span>"
    "<h1 id=\"Panel5\" class=\"panel\">Kelvara</h1>"
    "aria-valuemax=\"100\" class=\"bar\">"
    "data-click=\"BitBtnDiedClick\" class=\"ok\" hidden>"
    # The menu table's items, each naming its command by its place.
    "<button type=\"button\" role=\"menuitem\" id=\"Quit1\" data-command=\"0\" data-key=\"q\" aria-keyshortcuts=\"Alt+Q\" tabindex=\"0\"><u>Q</u>uit</button>\n<button type=\"button\" role=\"menuitem\" id=\"mNew\" data-command=\"1\""
    "id=\"SingleStep1\" data-command=\"4\" data-key=\"s\" aria-keyshortcuts=\"Alt+S\" tabindex=\"-1\"><u>S</u>ingle Step</button>"
    # The sizes the style gives the board and each kind of control.
    ":root { --board-width: 507px; --board-height: 419px; --board-half-width: 253px; --board-half-height: 209px; --bar-width: 17px; --bar-length: 120px; --ok-width: 89px; --ok-height: 33px; --label-height: 16px; }"
    "#Panel1 { left: 72px; top: 192px; width: 81px; height: 97px; }"
    "#Label4 { left: 16px; top: 28px; }"
    # Each scheme's own colours, then red shaded on the light face and yellow
    # outlined in black there; on the dark face red lightened and yellow as
    # it is.
    ":root { --page: #8c9aa8; --page-text: #000000; --frame: #5a5a5a; --base: #ffffff; --base-text: #000000; --bevel-light: #ffffff; --button-border: #303030; --menu-rule: #d8d8d8; --face: #f0f0f0; --text: #000000; --button: #e6e6e6; --warning: #db0000; --warning-outline: none; --limit: #ffff00; --limit-outline: 1px 0 #000000, -1px 0 #000000, 0 1px #000000, 0 -1px #000000;"
    "@media (prefers-color-scheme: dark) { :root { color-scheme: dark; --page: #181c20; --page-text: #f0f0f0; --frame: #8a8a8a; --base: #1e1e1e; --base-text: #f0f0f0; --bevel-light: #5a5a5a; --button-border: #a0a0a0; --menu-rule: #474747; --face: #2b2b2b; --text: #f0f0f0; --button: #3c3c3c; --warning: #f95b5b; --warning-outline: none; --limit: #ffff00; --limit-outline: none;"
    # The edges: the light scheme's shadow darkened to mid grey, the dark
    # one's lightened, both until they show on the face, a button and the
    # track; the dark scheme's highlight lightened until it shows on the face.
    "--track: #e3e3e3; --edge: #808080; --held-ink: #000000; --highlight: #0058b0; --highlight-text: #ffffff; }"
    "--track: #3a3a3a; --edge: #878787; --held-ink: #f0f0f0; --highlight: #3076bd; --highlight-text: #ffffff; }")
  string(FIND "${page}" "${wanted}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the page lacks ${wanted}")
  endif()
endforeach()

# The template with `from` replaced by `to` is refused, with `reason`.
function(refused what from to reason)
  write("${from}" "${to}")
  if(result EQUAL 0 OR NOT error MATCHES "${reason}" OR EXISTS ${WORK}/page.html)
    message(SEND_ERROR "${what}: not refused (${result}): ${error}")
  endif()
endfunction()

set(day "<span id=\"Day\"></span>")
refused("no element for Day" "${day}" "" "needs one element id=\"Day\"")
refused("two elements for Day" "${day}" "${day}${day}" "needs one element id=\"Day\"")
refused("a class of its own" "${day}" "<span id=\"Day\" class=\"label\"></span>" "the look of the element id=\"Day\"")
refused("a hidden of its own" "<span id=\"TxtWrnC\" " "<span id=\"TxtWrnC\" hidden " "the look of the element id=\"TxtWrnC\"")
refused("a text of its own" "${day}" "<span id=\"Day\">1</span>" "the text of the element id=\"Day\"")
refused("no marker for the places" "/* the board's places */" "" "template has no")
refused("no marker for the colours" "/* the board's colours */" "" "template has no")
refused("no marker for the sizes" "/* the board's sizes */" "" "template has no")
refused("no marker for the menu" "<!-- the menu's items -->" "" "template has no")
