#include "trace_panel.h"

#include <algorithm>
#include <cstring>

namespace trace {

namespace {

using plant::Readout;
using plant::ScrollBar;

template <typename Enum>
std::size_t Index(Enum e)
{
    return static_cast<std::size_t>(e);
}

constexpr Readout LineReadouts[] = {
    Readout::Day,    Readout::TtureA, Readout::TtureB1, Readout::TTureB2, Readout::TtureC,
    Readout::TtureD, Readout::PwrNow, Readout::AvgPwr,  Readout::ResL1,   Readout::ResL2,
};

// Copies size bytes, at most 16, in a few fixed-size moves: the call of a
// general memcpy costs more than such short copies themselves.
void CopyShort(char* to, const char* from, std::size_t size)
{
    if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

}  // namespace

TracePanel::TracePanel()
{
    for (auto& slot : captions_)
        slot.fill(' ');
    captionSizes_.fill(1);
    run_.FormCreate();
    run_.BitBtn1Click();
}

void TracePanel::Run(const Command& command, Output& out)
{
    if (command.newGame) {
        // The wreck notice's OK button.
        run_.BitBtnDiedClick();
        return;
    }
    // The scroll bars show each setting upside down.
    SetPosition(ScrollBar::Rods, 100 - command.rods);
    SetPosition(ScrollBar::Pump1, 100 - command.pump1);
    SetPosition(ScrollBar::Pump2, 100 - command.pump2);
    for (long day = 0; day < command.days; ++day)
        RunDay(out);
}

void TracePanel::RunDay(Output& out)
{
    run_.Timer1Timer();

    // Each slot goes over whole, then the cursor steps past its text.
    constexpr std::size_t LongestLine = std::size(LineReadouts) * Slot + 8;
    char* at = out.Reserve(LongestLine);
    for (const Readout r : LineReadouts) {
        const std::size_t i = Index(r);
        std::memcpy(at, captions_[i].data(), Slot);
        at += captionSizes_[i];
    }
    std::memcpy(at, lineEnd_.data(), lineEnd_.size());
    out.Commit(at + lineEnd_.size() - 1);

    if (!messages_.empty()) {
        out.Write(messages_);
        messages_.clear();
    }
    // A window shows such an error in a box of its own and goes on.
    if (!errors_.empty()) {
        out.Write(errors_);
        errors_.clear();
    }
}

int TracePanel::Position(ScrollBar bar) const { return positions_[Index(bar)]; }

void TracePanel::SetPosition(ScrollBar bar, int position)
{
    if (positions_[Index(bar)] == position)
        return;
    positions_[Index(bar)] = position;
    if (bar == ScrollBar::Pump1)
        run_.Pump1Change();
    else if (bar == ScrollBar::Pump2)
        run_.Pump2Change();
}

void TracePanel::SetCaption(Readout label, std::string_view text)
{
    const std::size_t size = std::min(text.size(), Slot - 1);
    char* slot = captions_[Index(label)].data();
    CopyShort(slot, text.data(), size);
    slot[size] = ' ';
    captionSizes_[Index(label)] = static_cast<unsigned char>(size + 1);
}

void TracePanel::SetWarningVisible(plant::Warning label, bool visible) { lineEnd_[Index(label)] = visible ? '1' : '0'; }

void TracePanel::ShowWreckNotice(const plant::Place&) { lineEnd_[WreckMark] = 'W'; }

void TracePanel::HideWreckNotice() { lineEnd_[WreckMark] = '-'; }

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
