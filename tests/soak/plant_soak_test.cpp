// SPDX-License-Identifier: MIT
// Long random play of the plant through the headless panel, meant above
// all for a build with AddressSanitizer and UndefinedBehaviorSanitizer. Every
// run draws a fresh random start value and prints it; to replay a run, or to
// make a long one:
//
//   KELVARA_SOAK_START=<value> KELVARA_SOAK_DAYS=<days> plant_soak
//
// The days are shared out among a fixed number of independent plants, so a
// replay plays the same games on any number of cores.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "plant/plant.h"
#include "plant_invariants.h"
#include "random_player.h"
#include "support/headless_game.h"

namespace {

using plant::Readout;
using plant::ScrollBar;
using plant::Warning;

// Shared among 8 plants this is 1,250,000 days each. It is also the least total for which the test
// demands full coverage.
constexpr std::uint64_t DefaultDays = 10'000'000;
// Both the share of days per plant and the day count printed for a replay depend on this number,
// so changing it changes what an earlier replay command plays.
constexpr unsigned Plants = 8;

struct SoakSettings {
    // Plant i draws from rngStart + i.
    std::uint64_t rngStart;
    // The total over all plants, not the days of each one.
    std::uint64_t days;
};

// Leaves value alone when the variable is unset; false when it is set to
// anything but a whole number.
bool ReadNumber(const char* name, std::uint64_t& value)
{
    const char* text = std::getenv(name);
    if (text == nullptr)
        return true;
    const char* end = text + std::strlen(text);
    // from_chars accepts no leading space or plus sign and reports a number too large for 64 bits
    // through ec. Text such as "12x" stops short of the end and fails too, though value has then
    // already become 12, so a caller must not go on after false.
    const auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc{} && ptr == end && ptr != text;
}

// What the random play reached; a run that never wrapped or wrecked proves little.
struct Coverage {
    // In the order TxtWrnA to TxtWrnD; the names array in the test that reports a missing warning
    // follows the same order.
    bool warning[4] = {};
    bool wrecked = false;
    bool wrapped = false;
    bool message = false;

    // From the state alone: the display was just checked against it.
    void Note(const plant::PlantState& s, bool messageCame)
    {
        warning[0] |= s.TempA > 800;
        warning[1] |= s.TempB1 > 500;
        warning[2] |= s.CurPower > 2000;
        warning[3] |= s.TempD > 200;
        wrecked |= s.Reserve1 == 0 || s.Reserve2 == 0;
        // Only wrap-around takes a temperature below the 15 every stage starts from.
        wrapped |= s.TempA < 15 || s.TempB1 < 15 || s.TempB2 < 15 || s.TempC < 15 || s.TempD < 15;
        message |= messageCame;
    }

    // Merges the coverage of one plant into the total: it is enough that any one plant reached a
    // thing.
    void Add(const Coverage& other)
    {
        for (int i = 0; i < 4; ++i)
            warning[i] |= other.warning[i];
        wrecked |= other.wrecked;
        wrapped |= other.wrapped;
        message |= other.message;
    }
};

// Days for a replay that ends on the given day of each plant's run.
std::uint64_t ReplayDays(std::uint64_t day) { return day * Plants; }

// Where each thread stands, for the report of a sanitizer that stops the process.
struct Progress {
    std::uint64_t rngStart;
    unsigned plant;
    // Counted from 1 within the plant's own run, and 0 until its first day begins. It is not the
    // game's DayNo.
    std::uint64_t day;
};
// Each worker thread points this at the Progress local to its running Soak call, so a report names
// the plant of the thread it came on. It is null outside Soak.
thread_local const Progress* currentProgress = nullptr;

void ReportWhereTheSanitizerStopped()
{
    // Both hooks lead here, and several threads may report at once; the exchange lets just the
    // first caller print.
    static std::atomic<bool> reported{false};
    const Progress* p = currentProgress;
    // The null test comes first, so a report on a thread that plays no plant does not use up the
    // single print.
    if (p == nullptr || reported.exchange(true))
        return;
    std::fprintf(stderr,
                 "plant_soak: sanitizer report in plant %u on day %llu of its run; replay with "
                 "KELVARA_SOAK_START=%llu KELVARA_SOAK_DAYS=%llu\n",
                 p->plant, static_cast<unsigned long long>(p->day), static_cast<unsigned long long>(p->rngStart),
                 static_cast<unsigned long long>(ReplayDays(p->day)));
}

}  // namespace

// The sanitizers' hooks. AddressSanitizer runs the death callback before it
// ends the process; UndefinedBehaviorSanitizer calls __ubsan_on_report before
// each report (with g++ it keeps a runtime of its own, which never runs the
// other's callback). In a build without them the callback setter is missing.
extern "C" void __ubsan_on_report() { ReportWhereTheSanitizerStopped(); }
// Being weak, the declaration still links when no sanitizer runtime defines the function; its
// address is then null, which the test checks before calling it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

// Builds many strings, which is acceptable because it runs only for a failure and not on each
// checked day.
std::string StateText(const RandomPlayer& player)
{
    const plant::PlantState& s = player.run.State();
    std::string text = "DayNo " + std::to_string(s.DayNo) + ", TempA " + std::to_string(s.TempA) + ", TempB1 " +
                       std::to_string(s.TempB1) + ", TempB2 " + std::to_string(s.TempB2) + ", TempC " +
                       std::to_string(s.TempC) + ", TempD " + std::to_string(s.TempD) + ", CurPower " +
                       std::to_string(s.CurPower) + ", PowerSum " + std::to_string(s.PowerSum) + ", Reserve1 " +
                       std::to_string(s.Reserve1) + ", Reserve2 " + std::to_string(s.Reserve2) + ", RodSum " +
                       std::to_string(s.RodSum) + ", RodIdx " + std::to_string(s.RodIdx) + ", SingleStepping " +
                       std::to_string(player.run.SingleStepping()) + "; positions";
    for (const ScrollBar bar : {ScrollBar::Pump1, ScrollBar::Pump2, ScrollBar::Rods})
        text += " " + std::to_string(player.run.Position(bar));
    text += "; readouts";
    // Relies on the Readout values running from 0 without gaps and on ResL2 being the last; a
    // readout added after it would be left out of the report.
    for (int r = 0; r <= static_cast<int>(Readout::ResL2); ++r)
        text += " '" + player.display.Caption(static_cast<Readout>(r)) + "'";
    text += "; warnings";
    for (const Warning w : {Warning::TxtWrnA, Warning::TxtWrnB, Warning::TxtWrnC, Warning::TxtWrnD})
        text += player.display.WarningVisible(w) ? " shown" : " hidden";
    text += player.display.wreckNoticeVisible ? "; wreck notice shown" : "; wreck notice hidden";
    text += player.game.run.Timer().Enabled() ? "; Timer1 on" : "; Timer1 off";
    return text;
}

std::string FailureText(std::uint64_t rngStart, unsigned plantIndex, std::uint64_t day, const RandomPlayer& player,
                        const std::string& what)
{
    // The replay count is the day times the number of plants, since days are shared out evenly: a
    // failure on day 1000 prints 8000, which takes each of the 8 plants exactly to its day 1000.
    return "plant " + std::to_string(plantIndex) + ", day " + std::to_string(day) + " of its run: " + what + "\n  " +
           StateText(player) + "\n  replay with KELVARA_SOAK_START=" + std::to_string(rngStart) +
           " KELVARA_SOAK_DAYS=" + std::to_string(ReplayDays(day));
}

struct PlantResult {
    // Empty when no rule was broken, which includes a plant that stopped early because another one
    // failed.
    std::string failure;
    Coverage coverage;
};

// Plays one plant for its share of the days, checking every day. Games never
// last long enough for DayNo to wrap, so no error box is allowed at all.
PlantResult Soak(const SoakSettings& settings, unsigned plantIndex, std::uint64_t days, const std::atomic<bool>& stop)
{
    PlantResult result;
    Progress progress{settings.rngStart, plantIndex, 0};
    // Set before the player is built, so that a report during its construction still names the
    // plant, with day 0.
    currentProgress = &progress;
    RandomPlayer player(settings.rngStart + plantIndex);
    // A reference into the running game, so s follows each day without being fetched again.
    const plant::PlantState& s = player.run.State();
    // Lives outside the loop so that the buffer of its message list is reused from day to day.
    DaySeen seen;
    for (std::uint64_t day = 1; day <= days; ++day) {
        progress.day = day;
        // The flag is polled only once in 65536 days, to keep it out of the daily cost. Relaxed
        // order is enough because the flag carries no other data; results are read only after the
        // threads are joined.
        if (day % 65536 == 0 && stop.load(std::memory_order_relaxed))
            break;
        player.PrepareDay();
        // Must be copied between PrepareDay and RunDay: s changes with the day, and a reserve
        // changed while preparing must not count as a rise in it.
        const DayStart before{s.Reserve1, s.Reserve2};
        player.RunDay();
        seen.timerOn = player.game.run.Timer().Enabled();
        seen.singleStepping = player.run.SingleStepping();
        // Takes the day's boxes without copying and hands the player the list emptied at the end
        // of the previous day. That clearing is needed, or old boxes would come back as new ones.
        seen.messages.swap(player.messages);
        const Rule rule = BrokenRule(s, player.display, seen, before);
        if (rule != Rule::None) {
            result.failure = FailureText(settings.rngStart, plantIndex, day, player,
                                         std::string("broke \"") + Describe(rule) + "\"");
            break;
        }
        // Noted only once the rules have held, so a failing day adds nothing to the coverage.
        result.coverage.Note(s, !seen.messages.empty());
        seen.messages.clear();
        // The panel keeps its own list of messages, which would otherwise grow over the whole run.
        player.display.messages.clear();
    }
    // progress is local to this call, so the pointer must be dropped before it returns.
    currentProgress = nullptr;
    return result;
}

TEST(PlantSoak, RandomPlayForMillionsOfDaysKeepsEveryRule)
{
    // One 32-bit draw fills the upper half of the start value and another the lower half. Both
    // settings are only defaults, which the two variables below may replace.
    SoakSettings settings{std::random_device{}() * (std::uint64_t{1} << 32) + std::random_device{}(), DefaultDays};
    ASSERT_TRUE(ReadNumber("KELVARA_SOAK_START", settings.rngStart)) << "KELVARA_SOAK_START is not a whole number";
    ASSERT_TRUE(ReadNumber("KELVARA_SOAK_DAYS", settings.days)) << "KELVARA_SOAK_DAYS is not a whole number";
    std::printf("random start value %llu, %llu days over %u plants\n",
                static_cast<unsigned long long>(settings.rngStart), static_cast<unsigned long long>(settings.days),
                Plants);
    // Flushed before any thread starts, so the start value is already out if a sanitizer ends the
    // process.
    std::fflush(stdout);
    if (__sanitizer_set_death_callback != nullptr)
        __sanitizer_set_death_callback(ReportWhereTheSanitizerStopped);

    // Sized once and never resized while the threads run. Each thread writes only the elements of
    // the plants it took, so no lock is needed.
    std::vector<PlantResult> results(Plants);
    std::atomic<unsigned> nextPlant{0};
    std::atomic<bool> stop{false};
    const auto work = [&] {
        // The atomic increment hands out every index once, whatever the number of threads. A
        // plant's game depends on its index and not on the thread that plays it.
        for (unsigned i = nextPlant++; i < Plants; i = nextPlant++) {
            // The first plants take the remainder: 10 days over 8 plants give plants 0 and 1 two
            // days each and the other six one day, 10 in all.
            const std::uint64_t days = settings.days / Plants + (i < settings.days % Plants ? 1 : 0);
            results[i] = Soak(settings, i, days, stop);
            if (!results[i].failure.empty())
                stop = true;
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    // More threads than plants would find no work.
    std::vector<std::thread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, Plants));
    for (std::thread& t : threads)
        t = std::thread(work);
    // The joins make the results written by the workers visible to the loop below.
    for (std::thread& t : threads)
        t.join();

    Coverage coverage;
    bool failed = false;
    for (const PlantResult& r : results) {
        if (!r.failure.empty()) {
            ADD_FAILURE() << r.failure;
            failed = true;
        }
        coverage.Add(r.coverage);
    }
    // A failure stops every plant early, and a short replay need not get this far.
    if (!failed && settings.days >= DefaultDays) {
        const char* names[] = {"TxtWrnA", "TxtWrnB", "TxtWrnC", "TxtWrnD"};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(coverage.warning[i]) << names[i] << " never showed";
        EXPECT_TRUE(coverage.wrecked) << "no plant was wrecked";
        EXPECT_TRUE(coverage.wrapped) << "no temperature wrapped around";
        EXPECT_TRUE(coverage.message) << "no message box came";
    }
}

// Returns copies of the values, not references, so two players can be compared after each day.
// Captions and warnings are not part of the comparison.
auto Observable(const RandomPlayer& player)
{
    const plant::PlantState& s = player.run.State();
    return std::tuple(s.DayNo, s.TempA, s.TempB1, s.TempB2, s.TempC, s.TempD, s.CurPower, s.PowerSum, s.Reserve1,
                      s.Reserve2, s.RodSum, player.run.SingleStepping(), player.run.Position(ScrollBar::Pump1),
                      player.run.Position(ScrollBar::Pump2), player.run.Position(ScrollBar::Rods),
                      player.game.run.Timer().Enabled());
}

TEST(PlantSoak, SameRandomStartValuePlaysTheSameGameAndAnotherPlaysAnother)
{
    // A single 32-bit draw in a 64-bit variable, so adding 1 for the other player cannot wrap.
    const std::uint64_t rngStart = std::random_device{}();
    RandomPlayer first(rngStart);
    RandomPlayer replay(rngStart);
    RandomPlayer other(rngStart + 1);
    bool otherDiffered = false;
    for (int day = 1; day <= 100'000; ++day) {
        // All three players advance one day before any comparison. Their message lists are not
        // checked here and are cleared so that they do not grow over 100,000 days.
        for (RandomPlayer* p : {&first, &replay, &other}) {
            p->PrepareDay();
            p->RunDay();
            p->display.messages.clear();
            p->messages.clear();
        }
        // Comparing every day makes the failure name the first day on which the replay parts from
        // the original.
        ASSERT_EQ(Observable(first), Observable(replay)) << "random start value " << rngStart << ", day " << day;
        // One differing day is enough, since two different games may look alike on some days, such
        // as the earliest.
        otherDiffered |= Observable(first) != Observable(other);
    }
    EXPECT_TRUE(otherDiffered) << "random start values " << rngStart << " and " << rngStart + 1;
}

// A day on which every rule holds: rods up and both pumps off from a fresh
// game, so that the reactor is over its limit and has drained Reserve1 twice.
class BrokenRuleCheck : public testing::Test {
protected:
    BrokenRuleCheck()
    {
        game_.run.FormCreate();
        game_.run.BitBtn1Click();
        game_.run.Move(ScrollBar::Rods, 0);
        // A fresh game stands at day 1, so these five days end on DayNo 6. The average in the
        // breakages below counts on that number.
        for (int day = 2; day <= 6; ++day)
            game_.run.Timer1Timer();
        seen_.timerOn = game_.run.Timer().Enabled();
        seen_.singleStepping = game_.run.SingleStepping();
    }

    HeadlessGame game_;
    // Initialised before the constructor body runs, yet it shows the state after day 6 because it
    // refers to the live game. It must stay declared after game_.
    const plant::PlantState& state_ = game_.run.State();
    // The constructor fills in only the two flags; the message list stays empty, as on a day
    // without a box.
    DaySeen seen_;
};

struct Breakage {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must do
    // all their work through the four arguments.
    void (*apply)(plant::PlantState&, HeadlessPanel&, DaySeen&, DayStart&);
    Rule rule;
};

TEST_F(BrokenRuleCheck, NamesEachWayADayCanGoWrong)
{
    // BrokenRule returns the first broken rule, so an entry that changes a value usually changes
    // its caption as well. The intended rule is then the one at fault, and not a readout that no
    // longer matches.
    const Breakage breakages[] = {
        {"RodSum drifts from RodHist", [](auto& s, auto&, auto&, auto&) { ++s.RodSum; }, Rule::RodSumIsSumOfRodHist},
        {"RodIdx runs on to 4", [](auto& s, auto&, auto&, auto&) { s.RodIdx = 4; }, Rule::RodIdxIsZeroToThree},
        {"DayNo wraps to 0",
         [](auto& s, auto& d, auto&, auto&) {
             s.DayNo = 0;
             d.SetCaption(Readout::Day, "0");
         },
         Rule::DayNoIsAtLeastOne},
        {"Reserve1 drained by 5",
         [](auto& s, auto& d, auto&, auto&) {
             // 175 is below the 200 before the day and its tens are 17, so the reserve still falls
             // and its readout still fits. Only the whole-tens rule is broken.
             s.Reserve1 = 175;
             d.SetCaption(Readout::ResL1, "17");
         },
         Rule::ReserveIsWholeTensUpTo200},
        {"Reserve2 filled past 200",
         [](auto& s, auto& d, auto&, auto& before) {
             // 210 is a whole number of tens, so only the upper limit rejects it. Raising before
             // as well keeps this from also being a rise during the day.
             s.Reserve2 = before.reserve2 = 210;
             d.SetCaption(Readout::ResL2, "21");
         },
         Rule::ReserveIsWholeTensUpTo200},
        {"Reserve1 rises without a new game", [](auto&, auto&, auto&, auto& before) { before.reserve1 = 170; },
         Rule::ReserveOnlyFalls},
        {"the reactor warned at exactly 800",
         [](auto& s, auto& d, auto&, auto&) {
             // The warning is still up from the hotter reactor, but 800 is not over 800, so it
             // should be hidden.
             s.TempA = 800;
             d.SetCaption(Readout::TtureA, "800");
         },
         Rule::ReactorWarningShowsExactlyOver800},
        {"the reactor over 800 not warned",
         [](auto&, auto& d, auto&, auto&) { d.SetWarningVisible(Warning::TxtWrnA, false); },
         Rule::ReactorWarningShowsExactlyOver800},
        {"a cool heat exchanger warned",
         [](auto&, auto& d, auto&, auto&) { d.SetWarningVisible(Warning::TxtWrnB, true); },
         Rule::HeatExchangerWarningShowsExactlyOver500},
        {"power of 2001 not warned",
         [](auto& s, auto& d, auto&, auto&) {
             // The lowest value over the limit, with the warning still hidden.
             s.CurPower = 2001;
             d.SetCaption(Readout::PwrNow, "2001");
         },
         Rule::PowerWarningShowsExactlyOver2000},
        {"a cooling tower at 250 held to the 300 on its label",
         [](auto& s, auto& d, auto&, auto&) {
             // 250 lies between the two figures, so a check against 300 would let the hidden
             // warning pass while the one against 200 must not.
             s.TempD = 250;
             d.SetCaption(Readout::TtureD, "250");
         },
         Rule::CoolingTowerWarningShowsExactlyOver200},
        {"the wreck notice over full reserves",
         [](auto&, auto& d, auto&, auto&) { d.ShowWreckNotice(d.wreckNoticePlace); },
         Rule::WreckNoticeShowsExactlyWhenAReserveIsEmpty},
        {"an empty reserve without the wreck notice",
         [](auto& s, auto& d, auto& seen, auto&) {
             // The caption and the stopped timer are what a wreck without a box should leave, so
             // the absent notice is the only thing wrong.
             s.Reserve1 = 0;
             d.SetCaption(Readout::ResL1, "0");
             seen.timerOn = false;
         },
         Rule::WreckNoticeShowsExactlyWhenAReserveIsEmpty},
        {"a readout with a leading zero", [](auto&, auto& d, auto&, auto&) { d.SetCaption(Readout::TtureC, "015"); },
         Rule::ReadoutShowsItsValue},
        {"a wrapped, negative average rounded down instead of toward zero",
         [](auto& s, auto& d, auto&, auto&) {
             // With DayNo 6 the quotient is about -2.83. Integer division gives -2, so a caption
             // of "-3" must be refused.
             s.PowerSum = -17;
             d.SetCaption(Readout::AvgPwr, "-3");
         },
         Rule::ReadoutShowsItsValue},
        {"a reserve readout in units instead of tens",
         [](auto&, auto& d, auto&, auto&) { d.SetCaption(Readout::ResL1, "180"); }, Rule::ReadoutShowsItsValue},
        {"a message box up while the timer runs",
         [](auto&, auto&, auto& seen, auto&) {
             // The last member says that the clock ran while the box was up. The timer is still on
             // afterwards, as a message box requires.
             seen.messages.push_back({"Well done... shut down.", run::MessageKind::Message, true});
         },
         Rule::TimerIsOffWhileAMessageIsUp},
        {"an error box at the end of the day",
         [](auto&, auto&, auto& seen, auto&) {
             // Here the clock was stopped and the timer is on afterwards, so the kind of the box
             // is the only fault.
             seen.messages.push_back({"Division by zero", run::MessageKind::Error, false});
         },
         Rule::NoErrorIsShown},
        {"the timer left off on an ordinary day", [](auto&, auto&, auto& seen, auto&) { seen.timerOn = false; },
         Rule::TimerStopsExactlyForAStepOrAWreck},
        {"a single step that leaves the timer on", [](auto&, auto&, auto& seen, auto&) { seen.singleStepping = true; },
         Rule::TimerStopsExactlyForAStepOrAWreck},
        {"a message box that leaves the timer off",
         [](auto&, auto&, auto& seen, auto&) {
             // The clock was off during the box, as it should be, but a box must also leave the
             // timer on after the day.
             seen.messages.push_back({"Well done... shut down.", run::MessageKind::Message, false});
             seen.timerOn = false;
         },
         Rule::TimerStopsExactlyForAStepOrAWreck},
    };
    // Full reserves as the starting point, so the 180 now in Reserve1 counts as a fall.
    const DayStart dayStart{200, 200};
    // The untouched day must pass first; otherwise a rule already broken could hide the one an
    // entry means to break.
    ASSERT_EQ(Describe(BrokenRule(state_, game_.panel, seen_, dayStart)), Describe(Rule::None));
    // These two conditions are what some entries build on: one hides a reactor warning that must
    // be up, and another sets the earlier reserve to 170, which is a rise only if Reserve1 is now
    // 180.
    ASSERT_TRUE(game_.panel.WarningVisible(Warning::TxtWrnA));
    ASSERT_EQ(state_.Reserve1, 180);

    for (const Breakage& b : breakages) {
        SCOPED_TRACE(b.what);
        // Each breakage works on fresh copies, so none of them carries over into the next.
        plant::PlantState state = state_;
        HeadlessPanel display = game_.panel;
        DaySeen seen = seen_;
        DayStart before = dayStart;
        b.apply(state, display, seen, before);
        // EXPECT_EQ on two char pointers compares addresses, not text; they match when both calls
        // reach the same literal in Describe. A mismatch prints both rules in words.
        EXPECT_EQ(Describe(BrokenRule(state, display, seen, before)), Describe(b.rule));
    }
}

}  // namespace
