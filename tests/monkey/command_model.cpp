// SPDX-License-Identifier: MIT
// What the game is to show after each kind of player input.
#include "command_model.h"

#include <algorithm>

namespace monkey {

namespace {

// The bars are 120 pixels long: a drag of more moves the thumb to an end
// wherever it started.
constexpr int DragPastEnd = 130;

Observed AfterNewGame(Observed o)
{
    o.run.singleStepping = false;
    o.run.runInterval = 800;
    o.run.reserve1 = o.run.reserve2 = 200;
    o.bars = {100, 100, 100};
    o.dayNo = 1;
    return o;
}

}  // namespace

Observed AfterCommand(Command command, Observed o)
{
    switch (command) {
    case Command::Quit: o.windowShown = false; break;
    case Command::New:
        // The day shows at once; the rest of the board waits for the next day.
        o = AfterNewGame(o);
        o.dayText = QStringLiteral("1");
        break;
    case Command::Pause: o.run.timerOn = false; break;
    case Command::Resume:
        o.run.interval = o.run.runInterval;
        o.run.singleStepping = false;
        o.run.timerOn = true;
        break;
    case Command::SingleStep:
        o.run.timerOn = true;
        o.run.interval = 1;
        o.run.singleStepping = true;
        break;
    case Command::About:
        o.run.timerOn = false;
        o.run.aboutMemo = o.run.aboutOk = true;
        break;
    }
    return o;
}

Observed AfterOk(Ok button, Observed o)
{
    switch (button) {
    case Ok::About:
        o.run.aboutMemo = o.run.aboutOk = false;
        // Single-step mode survives the About text.
        if (!o.run.singleStepping)
            o.run.timerOn = true;
        break;
    case Ok::Notice:
        o.run.noticeMemo = o.run.noticeOk = false;
        o = AfterNewGame(o);
        o.run.timerOn = true;
        break;
    }
    return o;
}

std::vector<Observed> AfterEnter(const Observed& o)
{
    // A button with the focus takes Enter itself.
    if (o.focus == Focus::AboutOk)
        return {AfterOk(Ok::About, o)};
    if (o.focus == Focus::NoticeOk)
        return {AfterOk(Ok::Notice, o)};
    // Otherwise both OK buttons are default buttons and the visible one is
    // clicked; with both up, either may be.
    std::vector<Observed> answers;
    if (o.run.aboutOk)
        answers.push_back(AfterOk(Ok::About, o));
    if (o.run.noticeOk)
        answers.push_back(AfterOk(Ok::Notice, o));
    if (answers.empty())
        answers.push_back(o);
    return answers;
}

Observed AfterBarMove(plant::ScrollBar bar, int by, Observed o)
{
    int& position = Bar(o, bar);
    position = std::clamp(position + by, 0, 100);
    return o;
}

std::vector<Observed> AfterDrag(plant::ScrollBar bar, int pixels, const Observed& o)
{
    if (pixels >= DragPastEnd)
        return {AfterBarMove(bar, 100, o)};
    if (pixels <= -DragPastEnd)
        return {AfterBarMove(bar, -100, o)};
    std::vector<Observed> answers;
    const int from = o.bars[plant::Index(bar)];
    const int to = pixels > 0 ? 100 : 0;
    for (int position = std::min(from, to); position <= std::max(from, to); ++position)
        answers.push_back(AfterBarMove(bar, position - from, o));
    return answers;
}

}  // namespace monkey
