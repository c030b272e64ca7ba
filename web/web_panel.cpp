#include "web_panel.h"

#include <algorithm>
#include <cstddef>

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "day_readouts.h"
#include "readout_text.h"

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

template <typename Enum>
std::size_t Index(Enum e)
{
    return static_cast<std::size_t>(e);
}

const char* const BarNames[] = {"Pump1", "Pump2", "Rods"};
const char* const ReadoutNames[] = {"Day",    "TtureA", "TtureB1", "TTureB2", "TtureC", "TtureD",
                                    "PwrNow", "AvgPwr", "ResL1",   "ResL2",   "P1V",    "P2V"};
const char* const WarningNames[] = {"TxtWrnA", "TxtWrnB", "TxtWrnC", "TxtWrnD"};

void Place(const char* id, const plant::Place& place)
{
    PagePlace(id, place.left, place.top, place.width, place.height);
}

}  // namespace

void WebPanel::Move(plant::ScrollBar bar, int position) { SetPosition(bar, std::clamp(position, 0, 100)); }

void WebPanel::DrawBars() const
{
    for (std::size_t bar = 0; bar < positions_.size(); ++bar)
        PageThumb(BarNames[bar], positions_[bar]);
}

int WebPanel::Position(plant::ScrollBar bar) const { return positions_[Index(bar)]; }

void WebPanel::SetPosition(plant::ScrollBar bar, int position)
{
    if (positions_[Index(bar)] == position)
        return;
    positions_[Index(bar)] = position;
    PageThumb(BarNames[Index(bar)], position);
    if (!run)
        return;
    if (bar == plant::ScrollBar::Pump1)
        run->Pump1Change();
    else if (bar == plant::ScrollBar::Pump2)
        run->Pump2Change();
}

void WebPanel::SetCaption(plant::Readout label, std::string_view text)
{
    PageCaption(ReadoutNames[Index(label)], text.data(), static_cast<int>(text.size()));
}

void WebPanel::SetReadouts(const plant::DayReadouts& readouts)
{
    plant::ForEachReadout(readouts, [this](plant::Readout label, std::int32_t value) {
        SetCaption(label, plant::ReadoutText(value));
    });
}

void WebPanel::SetFontColour(plant::Readout label, run::FontColour colour)
{
    PageYellow(ReadoutNames[Index(label)], colour == run::FontColour::clYellow);
}

void WebPanel::ShowReadout(plant::Readout label) { PageShow(ReadoutNames[Index(label)], true); }

void WebPanel::SetWarningVisible(plant::Warning label, bool visible) { PageShow(WarningNames[Index(label)], visible); }

void WebPanel::PlaceAbout(const plant::Place& memAbout) { Place("memAbout", memAbout); }

void WebPanel::SetAboutVisible(bool visible)
{
    PageShow("memAbout", visible);
    PageShow("BitBtn1", visible);
}

void WebPanel::ShowWreckNotice(const plant::Place& memDied)
{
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

void WebPanel::SetWindowCaption(const std::string& text) { PageTitle(text.c_str()); }

void WebPanel::CentreWindow() { PageCentre(); }

void WebPanel::ShowMessage(const std::string& text, run::MessageKind kind)
{
    PageMessage(text.c_str(), kind == run::MessageKind::Error);
}

void WebPanel::Close() { PageEnd(); }

void WebPanel::Start(int interval) { PageStartClock(interval); }

void WebPanel::Stop() { PageStopClock(); }
