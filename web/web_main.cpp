// SPDX-License-Identifier: MIT
// The game on a page: the run control over the page's board. The page script
// calls the handlers below, named as the form's, for the player's actions
// and the clock's firings, and Command for a menu item.

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "run/board_layout.h"
#include "run/menu.h"
#include "run/run_control.h"
#include "web_panel.h"

namespace {

EM_JS(void, PageMemo, (const char* id, const char* text), { Page.memo(UTF8ToString(id), UTF8ToString(text)); });

WebPanel panel;
run::RunControl game(panel, panel);

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void Timer1Timer() { game.Timer1Timer(); }
// item: the command's place in the menu table. False, and nothing done, for
// a place the table does not have.
EMSCRIPTEN_KEEPALIVE bool Command(int item) { return run::menu::Choose(game, item); }
EMSCRIPTEN_KEEPALIVE void BitBtn1Click() { game.BitBtn1Click(); }
EMSCRIPTEN_KEEPALIVE void BitBtnDiedClick() { game.BitBtnDiedClick(); }
EMSCRIPTEN_KEEPALIVE void MessageClosed() { game.MessageClosed(); }

// bar: 0 Pump1, 1 Pump2, 2 Rods; any other number is refused. A scoped
// enum holds every int, so the run control checks the number itself. False
// when refused: no such bar, or a box is up and the bar stays where it is.
// A bar moved past its end stops there.
EMSCRIPTEN_KEEPALIVE bool Move(int bar, int position)
{
    return game.Move(static_cast<plant::ScrollBar>(bar), position);
}

// Enter that no button took: clicks the visible OK button. False if none.
EMSCRIPTEN_KEEPALIVE bool Enter() { return game.Enter(); }

}  // extern "C"

int main()
{
    for (const run::layout::Control& control : run::layout::Controls)
        if (control.kind == run::layout::Kind::Memo)
            PageMemo(control.name, control.text);
    for (const plant::ScrollBar bar : {plant::ScrollBar::Pump1, plant::ScrollBar::Pump2, plant::ScrollBar::Rods})
        panel.SetThumb(bar, game.Position(bar));
    game.FormCreate();
    return 0;
}
