#include "headless_panel.h"

#include <algorithm>
#include <cstddef>

#include "day_readouts.h"
#include "readout_text.h"

namespace {

template <typename Enum>
std::size_t Index(Enum e)
{
    return static_cast<std::size_t>(e);
}

// What the layout gives each readout before any day writes it.
constexpr const char* LayoutCaptions[] = {"1",      "TtureA", "TtureB1", "TTureB2", "TtureC", "TtureD",
                                          "  --",   "   -",   "ResL1",   "ResL2",   "P1V",    "P2V"};
static_assert(std::size(LayoutCaptions) == plant::ReadoutCount);

}  // namespace

HeadlessPanel::HeadlessPanel()
{
    positions_.fill(100);
    std::copy(std::begin(LayoutCaptions), std::end(LayoutCaptions), captions_.begin());
    // Only the temperature readouts start hidden.
    shown_.fill(true);
    for (const plant::Readout r : {plant::Readout::TtureA, plant::Readout::TtureB1, plant::Readout::TTureB2,
                                   plant::Readout::TtureC, plant::Readout::TtureD})
        shown_[Index(r)] = false;
}

int HeadlessPanel::Position(plant::ScrollBar bar) const { return positions_[Index(bar)]; }

void HeadlessPanel::SetPosition(plant::ScrollBar bar, int position)
{
    position = std::clamp(position, 0, 100);
    if (positions_[Index(bar)] == position)
        return;
    positions_[Index(bar)] = position;
    if (run == nullptr)
        return;
    if (bar == plant::ScrollBar::Pump1)
        run->Pump1Change();
    else if (bar == plant::ScrollBar::Pump2)
        run->Pump2Change();
}

void HeadlessPanel::SetCaption(plant::Readout label, std::string_view text) { captions_[Index(label)] = text; }

void HeadlessPanel::SetReadouts(const plant::DayReadouts& readouts)
{
    plant::ForEachReadout(readouts, [this](plant::Readout label, std::int32_t value) {
        SetCaption(label, plant::ReadoutText(value));
    });
}

void HeadlessPanel::SetFontColour(plant::Readout label, run::FontColour colour) { colours_[Index(label)] = colour; }

void HeadlessPanel::ShowReadout(plant::Readout label) { shown_[Index(label)] = true; }

void HeadlessPanel::SetWarningVisible(plant::Warning label, bool visible) { warnings_[Index(label)] = visible; }

void HeadlessPanel::PlaceAbout(const plant::Place& memAbout) { aboutPlace = memAbout; }

void HeadlessPanel::SetAboutVisible(bool visible) { aboutVisible = visible; }

void HeadlessPanel::ShowWreckNotice(const plant::Place& memDied)
{
    wreckPlace = memDied;
    wreckNoticeVisible = true;
}

void HeadlessPanel::HideWreckNotice() { wreckNoticeVisible = false; }

void HeadlessPanel::SetBanner(const std::string& text) { banner = text; }

void HeadlessPanel::SetWindowCaption(const std::string& text) { windowCaption = text; }

void HeadlessPanel::ShowMessage(const std::string& text, run::MessageKind kind)
{
    messages.push_back({text, kind});
    messageUp = true;
    if (whileUp)
        whileUp(messages.back());
    if (modalBoxes)
        CloseMessage();
}

void HeadlessPanel::CloseMessage()
{
    if (!messageUp)
        return;
    messageUp = false;
    if (run != nullptr)
        run->MessageClosed();
}

const std::string& HeadlessPanel::Caption(plant::Readout label) const { return captions_[Index(label)]; }

run::FontColour HeadlessPanel::FontColour(plant::Readout label) const { return colours_[Index(label)]; }

bool HeadlessPanel::ReadoutShown(plant::Readout label) const { return shown_[Index(label)]; }

bool HeadlessPanel::WarningVisible(plant::Warning label) const { return warnings_[Index(label)]; }
