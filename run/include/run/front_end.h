// SPDX-License-Identifier: MIT
// What a front end draws for the run control.
#pragma once

#include <string>
#include <string_view>

#include "plant/controls.h"
#include "plant/readouts.h"
#include "run/place.h"

namespace run {

enum class FontColour { clBlack, clYellow };

// A box shows a day's message, or the text of an exception a handler raised.
enum class MessageKind { Message, Error };

// What the run control has a front end draw, each output named after the
// control it lands on. A front end reports the player's actions to the
// RunControl handlers of the same names, and a bar's move to
// RunControl::Move; it draws, and decides nothing.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // The bar's thumb at a position the run control holds, 0 (top) to 100.
    virtual void SetThumb(plant::ScrollBar bar, int position) = 0;

    virtual void SetCaption(plant::Readout label, std::string_view text) = 0;
    // The ten readouts a day writes, each as ReadoutText shows its number.
    virtual void SetReadouts(const plant::DayReadouts& readouts) = 0;
    virtual void SetFontColour(plant::Readout label, FontColour colour) = 0;
    virtual void ShowReadout(plant::Readout label) = 0;
    // The four warnings a day decides, each shown or hidden.
    virtual void SetWarnings(const plant::DayWarnings& warnings) = 0;

    // memAbout with its button BitBtn1.
    virtual void PlaceAbout(const Place& memAbout) = 0;
    virtual void SetAboutVisible(bool visible) = 0;

    // Places memDied, then shows BitBtnDied and memDied.
    virtual void ShowWreckNotice(const Place& memDied) = 0;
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
