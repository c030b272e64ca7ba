#include "headless_display.h"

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

}  // namespace

// Scroll bars start at rest, thumb at the bottom, as the window lays them out.
HeadlessDisplay::HeadlessDisplay() { positions_.fill(100); }

int HeadlessDisplay::Position(plant::ScrollBar bar) const { return positions_[Index(bar)]; }

void HeadlessDisplay::SetPosition(plant::ScrollBar bar, int position)
{
    position = std::clamp(position, 0, 100);
    if (positions_[Index(bar)] == position)
        return;
    positions_[Index(bar)] = position;
    ++changeEvents_[Index(bar)];
}

void HeadlessDisplay::SetCaption(plant::Readout label, std::string_view text)
{
    captions_[Index(label)] = text;
}

void HeadlessDisplay::SetReadouts(const plant::DayReadouts& readouts)
{
    plant::ForEachReadout(readouts, [this](plant::Readout label, std::int32_t value) {
        SetCaption(label, plant::ReadoutText(value));
    });
}

void HeadlessDisplay::SetWarningVisible(plant::Warning label, bool visible)
{
    warnings_[Index(label)] = visible;
}

void HeadlessDisplay::ShowWreckNotice(const plant::Place& memDied)
{
    memDiedPlace_ = memDied;
    wreckNoticeShown_ = true;
}

void HeadlessDisplay::SetTimer1Enabled(bool enabled) { timer1Enabled_ = enabled; }

void HeadlessDisplay::ShowMessage(const std::string& text)
{
    messages.push_back({text, timer1Enabled_});
}

const std::string& HeadlessDisplay::Caption(plant::Readout label) const
{
    return captions_[Index(label)];
}

bool HeadlessDisplay::WarningVisible(plant::Warning label) const { return warnings_[Index(label)]; }

int HeadlessDisplay::ChangeEvents(plant::ScrollBar bar) const { return changeEvents_[Index(bar)]; }
