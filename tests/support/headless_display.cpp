// SPDX-License-Identifier: MIT
// The plant's display over plain data.
#include "support/headless_display.h"

int HeadlessDisplay::Position(plant::ScrollBar bar) const { return bars_.Position(bar); }

void HeadlessDisplay::SetPosition(plant::ScrollBar bar, int position)
{
    // The count rises only when Set returns true, so ChangeEvents can be lower than the number of
    // SetPosition calls.
    if (bars_.Set(bar, position))
        ++changeEvents_[Index(bar)];
}

void HeadlessDisplay::SetCaption(plant::Readout label, std::string_view text) { captions_[Index(label)] = text; }

void HeadlessDisplay::SetWarningVisible(plant::Warning label, bool visible) { warnings_[Index(label)] = visible; }

void HeadlessDisplay::ShowWreckNotice(const plant::Place& memDied)
{
    // A second notice overwrites the place, while the flag stays true for the rest of this
    // object's life.
    memDiedPlace_ = memDied;
    wreckNoticeShown_ = true;
}

void HeadlessDisplay::SetTimer1Enabled(bool enabled) { timer1Enabled_ = enabled; }

// The timer flag is copied into the record, so a later SetTimer1Enabled doesn't alter what an
// earlier box reports.
void HeadlessDisplay::ShowMessage(const std::string& text) { messages.push_back({text, timer1Enabled_}); }

const std::string& HeadlessDisplay::Caption(plant::Readout label) const { return captions_[Index(label)]; }

bool HeadlessDisplay::WarningVisible(plant::Warning label) const { return warnings_[Index(label)]; }

int HeadlessDisplay::ChangeEvents(plant::ScrollBar bar) const { return changeEvents_[Index(bar)]; }
