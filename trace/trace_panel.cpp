// SPDX-License-Identifier: MIT
// plant-trace's panel: a day's line from the run control's outputs.
#include "trace/trace_panel.h"

#include <algorithm>
#include <cstring>

#include "plant/readout_text.h"

namespace trace {

namespace {

using plant::Index;
using plant::Readout;
using plant::ScrollBar;

}  // namespace

TracePanel::TracePanel(Output& out) : out_(out)
{
    for (auto& slot : captions_)
        slot.fill(' ');
    captionSizes_.fill(1);
    shown_.fill(NoNumber);
    run_.FormCreate();
    run_.BitBtn1Click();
}

void TracePanel::Run(const Command& command)
{
    if (command.newGame) {
        // The wreck notice's OK button.
        run_.BitBtnDiedClick();
        return;
    }
    // The scroll bars show each setting upside down.
    run_.Move(ScrollBar::Rods, 100 - command.rods);
    run_.Move(ScrollBar::Pump1, 100 - command.pump1);
    run_.Move(ScrollBar::Pump2, 100 - command.pump2);
    for (long day = 0; day < command.days; ++day)
        RunDay();
}

void TracePanel::RunDay()
{
    // Reserved first: a write that fails stops the program outside the day.
    line_ = out_.Reserve(LongestLine);
    run_.Timer1Timer();

    // Each slot goes over whole, then the cursor steps past its text: a
    // fixed-size copy, where one of each text's own size took plant-trace to
    // 1.35 times its hand-written loop (bench/trace_cost; goal at most 1.2).
    char* at = line_;
    for (std::size_t i = 0; i < LineReadouts; ++i) {
        std::memcpy(at, captions_[i].data(), Slot);
        at += captionSizes_[i];
    }
    std::memcpy(at, warnings_.data(), warnings_.size());
    at += warnings_.size();
    *at++ = ' ';
    *at++ = wreckNotice_;
    *at++ = '\n';
    out_.Commit(at);

    if (!messages_.empty()) {
        out_.Write(messages_);
        messages_.clear();
    }
    // A window shows such an error in a box of its own and goes on.
    if (!errors_.empty()) {
        out_.Write(errors_);
        errors_.clear();
    }
}

// Most days change only a few numbers: the day, and whatever has not
// settled yet. Rewriting only those holds plant-trace to its goal of at most
// 1.2 times its hand-written loop on mixed play (bench/trace_cost): 1.12
// with it, 1.43 when every number was written every day.
void TracePanel::SetReadouts(const plant::DayReadouts& readouts)
{
    plant::ForEachReadout(readouts, [this](Readout label, std::int32_t value) {
        const std::size_t i = Index(label);
        if (shown_[i] == value)
            return;
        shown_[i] = value;
        char* slot = captions_[i].data();
        char* end = plant::WriteReadoutText(slot, value);
        *end = ' ';
        captionSizes_[i] = static_cast<unsigned char>(end + 1 - slot);
    });
}

void TracePanel::SetCaption(Readout label, std::string_view text)
{
    const std::size_t i = Index(label);
    if (i >= LineReadouts)
        return;
    shown_[i] = NoNumber;
    const std::size_t size = std::min(text.size(), Slot - 1);
    char* slot = captions_[i].data();
    std::memcpy(slot, text.data(), size);
    slot[size] = ' ';
    captionSizes_[i] = static_cast<unsigned char>(size + 1);
}

void TracePanel::SetWarnings(const plant::DayWarnings& warnings)
{
    for (std::size_t i = 0; i < warnings.size(); ++i)
        warnings_[i] = warnings[i] ? '1' : '0';
}

void TracePanel::ShowWreckNotice(const run::Place&) { wreckNotice_ = 'W'; }

void TracePanel::HideWreckNotice() { wreckNotice_ = '-'; }

// Closed at once, as a player's OK would.
void TracePanel::ShowMessage(const std::string& text, run::MessageKind kind)
{
    std::string& to = kind == run::MessageKind::Error ? errors_ : messages_;
    to += kind == run::MessageKind::Error ? "error: " : "message: ";
    to += text;
    to += '\n';
    run_.MessageClosed();
}

}  // namespace trace
