// SPDX-License-Identifier: MIT
// The run-state rules that the random play holds the window to: each
// combination the commands can reach passes, and each that no sequence of
// commands and days can make is caught by the rule it breaks.
#include <gtest/gtest.h>

#include <functional>

#include "run_state.h"

namespace monkey {
namespace {

// Checks RunStateFault and Classify on hand-made states, with no window involved. Two tables feed
// two tests: each row holds a function that Made applies to a default RunState, so a row sets only
// what differs from a stopped timer at 800, full reserves and no notices. Reachable rows must give
// no fault and the listed state name; unreachable rows must give a fault containing the row's
// words. RunStateFault returns the first broken rule, so a row that also broke an earlier rule
// would be answered by that one.
RunState Made(const std::function<void(RunState&)>& make)
{
    RunState s;
    make(s);
    return s;
}

struct Reachable {
    // Printed with a failure to tell which row broke.
    const char* what;
    std::function<void(RunState&)> make;
    RunStateName state;
};

const Reachable ReachableCases[] = {
    {"start-up behind the About text", [](RunState& s) { s.aboutMemo = s.aboutOk = true; }, RunStateName::About},
    {"Resume behind the About text runs the days there",
     [](RunState& s) { s.aboutMemo = s.aboutOk = s.timerOn = true; }, RunStateName::About},
    {"Single Step behind the About text, its day still to come",
     [](RunState& s) {
         // dayDue is what lets the timer be on in single-step mode. Classify looks at the About
         // text before the mode, so this is About, not Stepping.
         s.aboutMemo = s.aboutOk = s.timerOn = s.singleStepping = s.dayDue = true;
         s.interval = 1;
     },
     RunStateName::About},
    {"About during stepping keeps single-step mode",
     [](RunState& s) {
         // The timer is off here, so no day needs to be due.
         s.aboutMemo = s.aboutOk = s.singleStepping = true;
         s.interval = 1;
     },
     RunStateName::About},
    {"running at 800", [](RunState& s) { s.timerOn = true; }, RunStateName::Running},
    {"running at 1 after single steps and New",
     [](RunState& s) {
         // Without single-step mode the timer may stay on with no day due, and Classify goes by
         // the timer, not the interval.
         s.timerOn = true;
         s.interval = 1;
     },
     RunStateName::Running},
    {"paused at 1 after single steps and New", [](RunState& s) { s.interval = 1; }, RunStateName::Paused},
    {"stepping between steps",
     [](RunState& s) {
         s.singleStepping = true;
         s.interval = 1;
     },
     RunStateName::Stepping},
    {"stepping from the command until its day",
     [](RunState& s) {
         s.singleStepping = s.timerOn = s.dayDue = true;
         s.interval = 1;
     },
     RunStateName::Stepping},
    {"wrecked",
     [](RunState& s) {
         // One empty reserve is enough for a wreck; the other stays at 200. The notice must be up,
         // or the empty reserve breaks a rule.
         s.noticeMemo = s.noticeOk = true;
         s.reserve1 = 0;
     },
     RunStateName::Wrecked},
    {"New while wrecked leaves the notice over full reserves", [](RunState& s) { s.noticeMemo = s.noticeOk = true; },
     RunStateName::Wrecked},
    {"days run behind the notice after New and Resume",
     [](RunState& s) { s.noticeMemo = s.noticeOk = s.timerOn = true; }, RunStateName::Wrecked},
    {"Resume while wrecked, the one more day still to come",
     [](RunState& s) {
         // With a reserve empty, the running timer is allowed only because a day is still due.
         s.noticeMemo = s.noticeOk = s.timerOn = s.dayDue = true;
         s.reserve2 = 0;
     },
     RunStateName::Wrecked},
    {"About while wrecked puts both notices up",
     [](RunState& s) {
         // Classify tests the notice first, so the state is Wrecked although the About text is up
         // too.
         s.noticeMemo = s.noticeOk = s.aboutMemo = s.aboutOk = true;
         s.reserve1 = s.reserve2 = 0;
     },
     RunStateName::Wrecked},
};

// The words are matched as a substring, so rewording a message in RunStateFault can fail a row
// here.
struct Unreachable {
    const char* what;
    std::function<void(RunState&)> make;
    // Words of the rule it breaks.
    const char* rule;
};

const Unreachable UnreachableCases[] = {
    {"an interval no command sets", [](RunState& s) { s.interval = 5; }, "interval"},
    {"Resume would restore an interval other than 800", [](RunState& s) { s.runInterval = 1; }, "Resume"},
    {"single-step mode at 800", [](RunState& s) { s.singleStepping = true; }, "single-step mode at"},
    {"the About text without its OK button", [](RunState& s) { s.aboutMemo = true; }, "About text and its OK"},
    {"the About OK button without its text", [](RunState& s) { s.aboutOk = true; }, "About text and its OK"},
    {"the About text at its layout place",
     [](RunState& s) {
         // Both flags are set so that the check gets past the pairing rule and reaches the place.
         s.aboutMemo = s.aboutOk = true;
         s.aboutPlace = {192, 344, 129, 49};
     },
     "cover"},
    {"the wreck notice without its OK button",
     [](RunState& s) {
         s.noticeMemo = true;
         s.reserve1 = 0;
     },
     "wreck notice and its OK"},
    {"the wreck notice away from the lower board",
     [](RunState& s) {
         s.noticeMemo = s.noticeOk = true;
         // The size stays that of NoticePlace; moving the corner from 24, 272 to 0, 0 is enough to
         // break the rule.
         s.noticePlace = {0, 0, 473, 129};
     },
     "lower board"},
    {"a reserve between steps of 10", [](RunState& s) { s.reserve1 = 195; }, "multiple"},
    {"a reserve above 200", [](RunState& s) { s.reserve2 = 210; }, "multiple"},
    {"an empty reserve with no notice", [](RunState& s) { s.reserve2 = 0; }, "notice is not shown"},
    {"stepping with the timer on after the day has run",
     [](RunState& s) {
         // The same state as stepping from the command until its day, but with dayDue left false.
         s.singleStepping = s.timerOn = true;
         s.interval = 1;
     },
     "single-step mode with the timer on"},
    {"a wreck that leaves the timer running",
     [](RunState& s) {
         // Single-step mode stays off, since its own timer rule comes earlier and would answer
         // first.
         s.noticeMemo = s.noticeOk = s.timerOn = true;
         s.reserve1 = 0;
     },
     "runs on"},
};

TEST(RunStateRules, PassEveryCombinationTheCommandsAndDaysCanReach)
{
    for (const Reachable& c : ReachableCases) {
        SCOPED_TRACE(c.what);
        const RunState s = Made(c.make);
        EXPECT_EQ(RunStateFault(s), "");
        // Names are compared so that a failure prints words such as "Paused"; EXPECT_STREQ
        // compares the characters, not the pointers.
        EXPECT_STREQ(NameOf(Classify(s)), NameOf(c.state));
    }
}

TEST(RunStateRules, NameTheRuleThatAnUnreachableCombinationBreaks)
{
    for (const Unreachable& c : UnreachableCases) {
        SCOPED_TRACE(c.what);
        const std::string fault = RunStateFault(Made(c.make));
        // A state that passes every rule gives an empty fault, which contains none of the words,
        // so the row fails.
        EXPECT_NE(fault.find(c.rule), std::string::npos) << "rule given: \"" << fault << "\"";
    }
}

}  // namespace
}  // namespace monkey
