// SPDX-License-Identifier: MIT
// The day's boxes, shown either way a front end can: modal, closed before
// ShowMessage returns, or on a page, closed later by the player. Each case
// runs both ways and must come out the same.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/headless_game.h"
#include "support/run_control_peer.h"

namespace {

const std::string ShutDown = "Well done... shut down.";
const std::string Milestone150 = "Well done... still running after 150 days. You may want to try to shut down.";

struct Seen {
    std::string text;
    run::MessageKind kind;
    bool clockRunning;
    int dayNo;
};

struct Player {
    explicit Player(bool modal)
    {
        g.panel.modalBoxes = modal;
        g.panel.whileUp = [this](const HeadlessPanel::Message& m) {
            seen.push_back({m.text, m.kind, g.clock.Running(), RunControlPeer(g.run).State().DayNo});
            // The player reads the box for a while; no day may pass meanwhile.
            g.Advance(5000);
            if (duringBox)
                duringBox();
        };
        g.run.FormCreate();
    }

    // Closes every box a page left up, as the player would.
    void CloseBoxes()
    {
        while (g.panel.messageUp)
            g.panel.CloseMessage();
    }

    void Advance(int ms)
    {
        g.Advance(ms);
        CloseBoxes();
    }

    HeadlessGame g;
    std::vector<Seen> seen;
    std::function<void()> duringBox;
};

// Pumps off and everything cool after a run: the next day shuts down.
void ReadyToShutDown(plant::PlantState& s, int dayNo)
{
    s.WasRunning = true;
    s.DayNo = dayNo;
}

class MessageBoxes : public testing::TestWithParam<bool> {
protected:
    Player p{GetParam()};
};

TEST_P(MessageBoxes, ShutDownAndMilestoneOnOneDayComeInThatOrderWithNoDayBehindThem)
{
    p.g.run.BitBtn1Click();
    ReadyToShutDown(RunControlPeer(p.g.run).State(), 149);
    p.g.Advance(800);
    p.CloseBoxes();
    ASSERT_EQ(p.seen.size(), 2u);
    EXPECT_EQ(p.seen[0].text, ShutDown);
    EXPECT_EQ(p.seen[1].text, Milestone150);
    for (const Seen& box : p.seen) {
        EXPECT_FALSE(box.clockRunning);
        EXPECT_EQ(box.dayNo, 150);
        EXPECT_EQ(box.kind, run::MessageKind::Message);
    }
    // When the last box closes the timer runs on with a fresh wait.
    EXPECT_TRUE(p.g.run.Timer().Enabled());
    EXPECT_TRUE(p.g.clock.Running());
    EXPECT_EQ(p.g.clock.NextFiring(), p.g.clock.Now() + 800);
    EXPECT_EQ(RunControlPeer(p.g.run).State().DayNo, 150);
}

// The box turns the timer back on, so one more day runs before single-step
// mode stops it.
TEST_P(MessageBoxes, AMilestoneInASingleStepIsFollowedByOneMoreDay)
{
    p.g.run.BitBtn1Click();
    p.g.run.Pause1Click();
    RunControlPeer(p.g.run).State().DayNo = 149;
    p.g.run.SingleStep1Click();
    p.Advance(1);
    ASSERT_EQ(p.seen.size(), 1u);
    EXPECT_EQ(p.seen[0].text, Milestone150);
    EXPECT_TRUE(p.g.run.Timer().Enabled());
    p.Advance(1000);
    EXPECT_EQ(RunControlPeer(p.g.run).State().DayNo, 151);
    EXPECT_FALSE(p.g.run.Timer().Enabled());
    p.g.run.SingleStep1Click();
    p.Advance(1000);
    EXPECT_EQ(RunControlPeer(p.g.run).State().DayNo, 152);
}

TEST_P(MessageBoxes, NoCommandActsAndNoDayRunsWhileABoxIsUp)
{
    p.g.run.BitBtn1Click();
    RunControlPeer(p.g.run).State().DayNo = 149;
    p.duringBox = [this] {
        run::RunControl& run = p.g.run;
        EXPECT_FALSE(run.Enter());
        run.Pause1Click();
        run.mAboutClick();
        run.SingleStep1Click();
        run.mNewClick();
        run.BitBtnDiedClick();
        run.Quit1Click();
        // A firing already on its way is dropped too.
        run.Timer1Timer();
        EXPECT_EQ(RunControlPeer(run).State().DayNo, 150);
    };
    p.Advance(800);
    ASSERT_EQ(p.seen.size(), 1u);
    EXPECT_FALSE(p.g.run.AboutShown());
    EXPECT_FALSE(p.g.panel.closed);
    EXPECT_FALSE(p.g.run.SingleStepping());
    EXPECT_EQ(p.g.panel.Caption(plant::Readout::Day), "150");
    EXPECT_TRUE(p.g.run.Timer().Enabled());
    EXPECT_EQ(p.g.run.Timer().Interval(), 800);
}

// A page reports every dialog's close, the player's own and any stray one:
// a close with no box up must neither unhold the days nor lose a box to come.
TEST_P(MessageBoxes, AStrayCloseWithNoBoxUpChangesNothing)
{
    p.g.run.BitBtn1Click();
    p.g.run.MessageClosed();
    EXPECT_TRUE(p.g.clock.Running());
    RunControlPeer(p.g.run).State().DayNo = 148;
    p.g.run.Pause1Click();
    p.g.run.MessageClosed();
    EXPECT_FALSE(p.g.run.Timer().Enabled());
    p.g.run.ResumeClick();
    p.Advance(1600);
    ASSERT_EQ(p.seen.size(), 1u);
    EXPECT_EQ(p.seen[0].text, Milestone150);
    EXPECT_FALSE(p.seen[0].clockRunning);
    EXPECT_EQ(RunControlPeer(p.g.run).State().DayNo, 150);
    EXPECT_TRUE(p.g.clock.Running());
}

// After 2^32 days the day number wraps to 0 and the average power cannot
// be written: the box shows the error, and the days go on after it.
TEST_P(MessageBoxes, AnErrorInTheDayIsShownAndTheDaysGoOnAfterIt)
{
    p.g.run.BitBtn1Click();
    RunControlPeer(p.g.run).State().DayNo = -1;
    p.Advance(800);
    ASSERT_EQ(p.seen.size(), 1u);
    EXPECT_EQ(p.seen[0].text, "Division by zero");
    EXPECT_EQ(p.seen[0].kind, run::MessageKind::Error);
    EXPECT_FALSE(p.seen[0].clockRunning);
    EXPECT_EQ(p.g.panel.Caption(plant::Readout::AvgPwr), "   -");
    p.Advance(800);
    EXPECT_EQ(RunControlPeer(p.g.run).State().DayNo, 1);
    EXPECT_EQ(p.g.panel.Caption(plant::Readout::AvgPwr), "0");
}

INSTANTIATE_TEST_SUITE_P(BothWays, MessageBoxes, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Modal" : "ClosedLater";
                         });

}  // namespace
