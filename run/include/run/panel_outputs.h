// SPDX-License-Identifier: MIT
// The outputs a front end gives the run control.
#pragma once

#include <string>
#include <string_view>

#include "plant/display_outputs.h"

namespace run {

enum class FontColour { clBlack, clYellow };

// A box shows a day's message, or the text of an exception a handler raised.
enum class MessageKind { Message, Error };

// What the run control shows and asks of a front end, each output named after
// the control it lands on. A front end forwards its controls' events to the
// RunControl handlers of the same names.
class PanelOutputs {
public:
    virtual ~PanelOutputs() = default;

    // A position is 0 to 100. Setting one different from the current position
    // raises the bar's change event, which the front end forwards to
    // RunControl::Change.
    virtual int Position(plant::ScrollBar bar) const = 0;
    // All three at once, as a day reads them. Unless a front end reads them
    // its own way, each comes from Position.
    virtual plant::BarPositions Positions() const;
    virtual void SetPosition(plant::ScrollBar bar, int position) = 0;

    virtual void SetCaption(plant::Readout label, std::string_view text) = 0;
    // The captions of the ten readouts a day writes, all at once. Unless a
    // front end writes them its own way, each gets SetCaption with its text.
    virtual void SetReadouts(const plant::DayReadouts& readouts);
    virtual void SetFontColour(plant::Readout label, FontColour colour) = 0;
    virtual void ShowReadout(plant::Readout label) = 0;
    virtual void SetWarningVisible(plant::Warning label, bool visible) = 0;
    // The four warnings a day decides, all at once. Unless a front end shows
    // them its own way, each goes to SetWarningVisible in turn.
    virtual void SetWarnings(plant::DayWarnings warnings);

    // memAbout with its button BitBtn1.
    virtual void PlaceAbout(const plant::Place& memAbout) = 0;
    virtual void SetAboutVisible(bool visible) = 0;

    // Places memDied, then shows BitBtnDied and memDied.
    virtual void ShowWreckNotice(const plant::Place& memDied) = 0;
    // Hides BitBtnDied, then memDied.
    virtual void HideWreckNotice() = 0;

    virtual void SetBanner(const std::string& text) = 0;
    virtual void SetWindowCaption(const std::string& text) = 0;
    virtual void CentreWindow() = 0;

    // A box with the text and one OK button. Once the player has closed it the
    // front end calls RunControl::MessageClosed: a modal box before this
    // returns, a box on a page whenever the player gets to it.
    virtual void ShowMessage(const std::string& text, MessageKind kind) = 0;

    // Quit: the window closes and the game ends.
    virtual void Close() = 0;
};

}  // namespace run
