// SPDX-License-Identifier: MIT
// A random player of the run control.
#include "random_player.h"

using plant::ScrollBar;

namespace {

// A stretch must outlast the reactor's wrap: with the rods up and pump 1 off
// TempA gains 500 a day, and TempA times 110 leaves 32 bits after some
// 39,000 days.
constexpr std::uint64_t ShortestStretch = 50'000;
constexpr std::uint64_t LongestStretch = 600'000;
constexpr std::uint64_t LongestCalm = 1'000'000;

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t rngStart) : rng_(rngStart)
{
    display.whileUp = [this](const HeadlessPanel::Message& m) {
        messages.push_back({m.text, m.kind, game.clock.Running()});
    };
    game.run.FormCreate();
    game.run.BitBtn1Click();
    nextMove_ = Gap(9);
    nextNewGame_ = Gap(17);
    nextStretch_ = std::uniform_int_distribution<std::uint64_t>(1, LongestCalm)(rng_);
}

// Up to 2^maxDoublings days, spread so that short and long gaps both come often.
std::uint64_t RandomPlayer::Gap(int maxDoublings)
{
    const int doublings = std::uniform_int_distribution<int>(0, maxDoublings)(rng_);
    return std::uniform_int_distribution<std::uint64_t>(1, std::uint64_t{1} << doublings)(rng_);
}

void RandomPlayer::MoveScrollBars()
{
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> anyPosition(0, 100);
    for (const ScrollBar bar : {ScrollBar::Pump1, ScrollBar::Pump2, ScrollBar::Rods}) {
        if (coin(rng_) == 0)
            continue;
        // The ends of the bars (everything off, everything full) get a fair share.
        const int roll = std::uniform_int_distribution<int>(0, 7)(rng_);
        game.run.Move(bar, roll == 0 ? 0 : roll == 1 ? 100 : anyPosition(rng_));
    }
    stepping_ = std::uniform_int_distribution<int>(0, 7)(rng_) == 0;
}

void RandomPlayer::PressWreckNoticeOk() { game.run.BitBtnDiedClick(); }

void RandomPlayer::PrepareDay()
{
    ++day_;
    if (day_ >= stretchEnd_) {
        if (day_ >= nextStretch_) {
            game.run.Move(ScrollBar::Rods, 0);
            game.run.Move(ScrollBar::Pump1, 100);
            game.run.Move(ScrollBar::Pump2, 100);
            stretchEnd_ = day_ + std::uniform_int_distribution<std::uint64_t>(ShortestStretch, LongestStretch)(rng_);
            // Afterwards the bars move over the wrapped state for a while; a new
            // game comes before the next stretch, so that no game lasts anywhere
            // near the 2^31 days it would take DayNo to wrap.
            nextMove_ = stretchEnd_;
            nextNewGame_ = stretchEnd_ + Gap(17);
            nextStretch_ = nextNewGame_ + std::uniform_int_distribution<std::uint64_t>(1, LongestCalm)(rng_);
        } else {
            if (day_ >= nextMove_) {
                MoveScrollBars();
                nextMove_ = day_ + Gap(9);
            }
            if (day_ >= nextNewGame_) {
                PressWreckNoticeOk();
                nextNewGame_ = day_ + Gap(17);
            }
        }
    }

    // Resume or Single Step, whichever the player is in the mood for.
    if (!game.run.Timer().Enabled() || game.run.SingleStepping() != stepping_) {
        if (stepping_)
            game.run.SingleStep1Click();
        else
            game.run.ResumeClick();
    }
}
