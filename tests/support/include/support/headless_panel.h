// SPDX-License-Identifier: MIT
// The run control's panel over plain data.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "run/board_layout.h"
#include "run/front_end.h"
#include "run/run_control.h"

// The front end over plain data, for players without a window: the soak
// player and the tests read back what the run control showed.
class HeadlessPanel : public run::FrontEnd {
public:
    struct Message {
        std::string text;
        run::MessageKind kind;
    };

    // Starts as the layout draws the board.
    HeadlessPanel();

    // Where the closed boxes go; until set, nowhere.
    run::RunControl* run = nullptr;

    // A modal box closes before ShowMessage returns, as a player's OK would;
    // otherwise the box stays up until CloseMessage.
    bool modalBoxes = true;
    void CloseMessage();
    // Runs while each box is up, before a modal one closes.
    std::function<void(const Message&)> whileUp;

    void SetThumb(plant::ScrollBar bar, int position) override;
    void SetCaption(plant::Readout label, std::string_view text) override;
    void SetReadouts(const plant::DayReadouts& readouts) override;
    void SetFontColour(plant::Readout label, run::FontColour colour) override;
    void ShowReadout(plant::Readout label) override;
    void SetWarnings(const plant::DayWarnings& warnings) override { warnings_ = warnings; }
    // Stages one warning as an earlier day left it.
    void SetWarningVisible(plant::Warning label, bool visible) { warnings_[plant::Index(label)] = visible; }
    void PlaceAbout(const run::Place& memAbout) override;
    void SetAboutVisible(bool visible) override;
    void ShowWreckNotice(const run::Place& memDied) override;
    void HideWreckNotice() override;
    void SetBanner(const std::string& text) override;
    void SetWindowCaption(const std::string& text) override;
    void CentreWindow() override { ++centred; }
    void ShowMessage(const std::string& text, run::MessageKind kind) override;
    void Close() override { closed = true; }

    // Where the bar's thumb was last drawn, at rest until then, and how
    // often it was drawn.
    int Thumb(plant::ScrollBar bar) const { return thumbs_[plant::Index(bar)]; }
    int ThumbMoves(plant::ScrollBar bar) const { return thumbMoves_[plant::Index(bar)]; }
    const std::string& Caption(plant::Readout label) const;
    run::FontColour FontColour(plant::Readout label) const;
    bool ReadoutShown(plant::Readout label) const;
    bool WarningVisible(plant::Warning label) const;

    bool aboutVisible = !run::layout::Named("memAbout").hidden;
    run::Place aboutPlace = run::layout::Named("memAbout").place;
    bool wreckNoticeVisible = !run::layout::Named("memDied").hidden;
    run::Place wreckNoticePlace = run::layout::Named("memDied").place;
    std::string banner = run::layout::Named("Panel5").text;
    std::string windowCaption = "KRN05f1";
    int centred = 0;
    bool closed = false;
    // Every box shown so far, oldest first; a front end may clear it.
    std::vector<Message> messages;
    bool messageUp = false;

private:
    std::array<int, plant::ScrollBarCount> thumbs_{100, 100, 100};
    std::array<int, plant::ScrollBarCount> thumbMoves_{};
    std::array<std::string, plant::ReadoutCount> captions_;
    std::array<run::FontColour, plant::ReadoutCount> colours_{};
    std::array<bool, plant::ReadoutCount> shown_{};
    plant::DayWarnings warnings_{};
};
