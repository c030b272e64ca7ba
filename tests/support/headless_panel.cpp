// SPDX-License-Identifier: MIT
// The run control's front end over plain data.
#include "support/headless_panel.h"

#include "plant/readout_text.h"

#include "run/board_layout.h"

using run::layout::Controls;
using run::layout::IndexOf;

HeadlessPanel::HeadlessPanel()
{
    // The cast relies on the readouts being numbered from 0 to ReadoutCount - 1. Colours and
    // warnings aren't taken from the layout and keep their zero values.
    for (std::size_t r = 0; r < plant::ReadoutCount; ++r) {
        const run::layout::Control& label = Controls[IndexOf(static_cast<plant::Readout>(r))];
        captions_[r] = label.text;
        shown_[r] = !label.hidden;
    }
}

void HeadlessPanel::SetThumb(plant::ScrollBar bar, int position)
{
    thumbs_[Index(bar)] = position;
    // Counts every call, even one that leaves the thumb in place: a first draw at 100 keeps Thumb
    // at 100 but makes ThumbMoves 1.
    ++thumbMoves_[Index(bar)];
}

void HeadlessPanel::SetCaption(plant::Readout label, std::string_view text) { captions_[Index(label)] = text; }

void HeadlessPanel::SetReadouts(const plant::DayReadouts& readouts)
{
    // Writes to the same captions as SetCaption, so whichever call comes last wins.
    plant::ForEachReadout(readouts, [this](plant::Readout label, std::int32_t value) {
        captions_[Index(label)] = plant::ReadoutText(value);
    });
}

void HeadlessPanel::SetFontColour(plant::Readout label, run::FontColour colour) { colours_[Index(label)] = colour; }

void HeadlessPanel::ShowReadout(plant::Readout label) { shown_[Index(label)] = true; }

void HeadlessPanel::PlaceAbout(const run::Place& memAbout) { aboutPlace = memAbout; }

void HeadlessPanel::SetAboutVisible(bool visible) { aboutVisible = visible; }

void HeadlessPanel::ShowWreckNotice(const run::Place& memDied)
{
    wreckNoticePlace = memDied;
    wreckNoticeVisible = true;
}

void HeadlessPanel::HideWreckNotice() { wreckNoticeVisible = false; }

void HeadlessPanel::SetBanner(const std::string& text) { banner = text; }

void HeadlessPanel::SetWindowCaption(const std::string& text) { windowCaption = text; }

void HeadlessPanel::ShowMessage(const std::string& text, run::MessageKind kind)
{
    messages.push_back({text, kind});
    messageUp = true;
    // The box is recorded and marked as up before the callback runs. The callback gets a reference
    // into messages, which lasts only until that list is cleared or grows.
    if (whileUp)
        whileUp(messages.back());
    // If whileUp has already closed the box, this second close returns early and the run control
    // hears of it once.
    if (modalBoxes)
        CloseMessage();
}

void HeadlessPanel::CloseMessage()
{
    if (!messageUp)
        return;
    // Cleared before the run control is told, so that a box shown from within MessageClosed keeps
    // its own messageUp instead of having it wiped on return.
    messageUp = false;
    if (run != nullptr)
        run->MessageClosed();
}

const std::string& HeadlessPanel::Caption(plant::Readout label) const { return captions_[Index(label)]; }

run::FontColour HeadlessPanel::FontColour(plant::Readout label) const { return colours_[Index(label)]; }

bool HeadlessPanel::ReadoutShown(plant::Readout label) const { return shown_[Index(label)]; }

bool HeadlessPanel::WarningVisible(plant::Warning label) const { return warnings_[Index(label)]; }
