// SPDX-License-Identifier: MIT
// The page's panel: the run control's outputs drawn in the page.
#include "web_panel.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "plant/readout_text.h"
#include "run/board_layout.h"

namespace {

// The page script's drawing calls, each on the element of the given name.
EM_JS(void, PageCaption, (const char* id, const char* text, int length),
      { Page.caption(UTF8ToString(id), UTF8ToString(text, length)); });
EM_JS(void, PageShow, (const char* id, bool visible), { Page.show(UTF8ToString(id), visible); });
EM_JS(void, PageYellow, (const char* id, bool yellow), { Page.yellow(UTF8ToString(id), yellow); });
EM_JS(void, PagePlace, (const char* id, int left, int top, int width, int height),
      { Page.place(UTF8ToString(id), left, top, width, height); });
EM_JS(void, PageThumb, (const char* id, int position), { Page.thumb(UTF8ToString(id), position); });
EM_JS(void, PageTitle, (const char* text), { Page.title(UTF8ToString(text)); });
EM_JS(void, PageCentre, (), { Page.centre(); });
EM_JS(void, PageMessage, (const char* text, bool error), { Page.message(UTF8ToString(text), error); });
EM_JS(void, PageEnd, (), { Page.end(); });
EM_JS(void, PageStartClock, (int interval), { Page.startClock(interval); });
EM_JS(void, PageStopClock, (), { Page.stopClock(); });

using plant::Index;

using run::layout::BarControls;
using run::layout::ReadoutControls;
using run::layout::WarningControls;

// The run::Place is passed as four ints because EM_JS functions take plain numbers and pointers,
// not C++ objects.
void Place(const char* id, const run::Place& place) { PagePlace(id, place.left, place.top, place.width, place.height); }

}  // namespace

void WebPanel::SetThumb(plant::ScrollBar bar, int position) { PageThumb(BarControls[Index(bar)], position); }

void WebPanel::SetCaption(plant::Readout label, std::string_view text)
{
    // A string_view need not end in a zero byte, so its length goes along. UTF8ToString builds a
    // JavaScript string during the call, so the text need not outlive it.
    PageCaption(ReadoutControls[Index(label)], text.data(), static_cast<int>(text.size()));
}

void WebPanel::SetFontColour(plant::Readout label, run::FontColour colour)
{
    // Every colour other than clYellow turns the yellow off.
    PageYellow(ReadoutControls[Index(label)], colour == run::FontColour::clYellow);
}

void WebPanel::ShowReadout(plant::Readout label) { PageShow(ReadoutControls[Index(label)], true); }

void WebPanel::SetReadouts(const plant::DayReadouts& readouts)
{
    // Every readout is sent each time, without the comparison against the last value that
    // TracePanel makes. The text from ReadoutText need only last until SetCaption returns.
    plant::ForEachReadout(
        readouts, [this](plant::Readout label, std::int32_t value) { SetCaption(label, plant::ReadoutText(value)); });
}

void WebPanel::SetWarnings(const plant::DayWarnings& warnings)
{
    // Entry w of the warnings belongs to entry w of WarningControls, so the two must keep the same
    // order. A false entry hides its element, so a warning that has passed goes away.
    for (std::size_t w = 0; w < warnings.size(); ++w)
        PageShow(WarningControls[w], warnings[w]);
}

void WebPanel::PlaceAbout(const run::Place& memAbout) { Place("memAbout", memAbout); }

void WebPanel::SetAboutVisible(bool visible)
{
    // The box and its OK button are separate elements, so both have to be switched together.
    PageShow("memAbout", visible);
    PageShow("BitBtn1", visible);
}

void WebPanel::ShowWreckNotice(const run::Place& memDied)
{
    // Only the box is placed here; its button is shown where it already stands.
    Place("memDied", memDied);
    PageShow("BitBtnDied", true);
    PageShow("memDied", true);
}

void WebPanel::HideWreckNotice()
{
    PageShow("BitBtnDied", false);
    PageShow("memDied", false);
}

void WebPanel::SetBanner(const std::string& text) { PageCaption("Panel5", text.data(), static_cast<int>(text.size())); }

// No length is passed, so the text ends at its first zero byte, which c_str() guarantees.
void WebPanel::SetWindowCaption(const std::string& text) { PageTitle(text.c_str()); }

void WebPanel::CentreWindow() { PageCentre(); }

void WebPanel::ShowMessage(const std::string& text, run::MessageKind kind)
{
    // The player's closing of the box comes back through the exported MessageClosed in
    // web_main.cpp, where TracePanel reports it at once.
    PageMessage(text.c_str(), kind == run::MessageKind::Error);
}

void WebPanel::Close() { PageEnd(); }

// The clock's firings come back through the exported Timer1Timer, not through this class.
void WebPanel::Start(int interval) { PageStartClock(interval); }

void WebPanel::Stop() { PageStopClock(); }
