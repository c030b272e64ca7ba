// SPDX-License-Identifier: MIT
// Random play against the real window: twenty thousand player inputs and
// more (six thousand on a real X server, where the player also rests the
// pointer for tips), and after each one, and after every day, the run state
// is one the game can reach, the board agrees with the plant, the game
// answered the input as its commands say, no exception has been shown, and
// the game was never told to end.
#include <QtTest>

#include <algorithm>
#include <deque>
#include <random>

#include "board_readouts.h"
#include "command_model.h"
#include "day_messages.h"
#include "observed.h"
#include "run_state.h"
#include "window_driver/find_control.h"
#include "window_driver/game_driver.h"
#include "window_driver/message_catcher.h"
#include "window_driver/test_main.h"
#include "window_player.h"

using namespace monkey;

namespace {

constexpr int DefaultActions = 20000;
// On a real X server every tip, menu and box is a window of its own and the
// player rests the pointer for tips: fewer inputs in the same time.
constexpr int DefaultActionsOnX = 6000;
constexpr std::size_t TrailLength = 25;

// KELVARA_MONKEY_START=<value> plays a run again from its random start value;
// KELVARA_MONKEY_ACTIONS=<count> plays longer.
std::uint32_t RngStart()
{
    bool given = false;
    const uint value = qEnvironmentVariable("KELVARA_MONKEY_START").toUInt(&given);
    return given ? value : std::random_device{}();
}

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

int ActionCount()
{
    return std::max(OnX() ? DefaultActionsOnX : DefaultActions, qEnvironmentVariableIntValue("KELVARA_MONKEY_ACTIONS"));
}

// QCoreApplication::exit, as the game does when its window is destroyed under
// it, ends at once every event loop started after it.
bool ToldToEnd()
{
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    return probe.exec() != 0;
}

// QTest reports every key or click that the widget under it ignores; a
// player's clicks on labels and keys on buttons are ignored all the time.
QtMessageHandler qtestHandler = nullptr;

void DropIgnoredInputNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("not accepted by receiving widget")))
        return;
    qtestHandler(type, context, text);
}

// What the run got to: play that never wrecks the plant, shuts it down or
// sees a milestone tells little about those.
struct Reached {
    std::array<int, 5> states{};
    int days = 0;
    int wrecks = 0;
    int shutDowns = 0;
    int milestones = 0;
    int steppedDays = 0;
    int daysAtInterval1 = 0;
    int daysFromTheTimer = 0;
    int daysBehindAbout = 0;
    int bothNotices = 0;
    int closes = 0;
    int freshWindows = 0;
    int tipsShown = 0;
};

}  // namespace

class WindowMonkey : public QObject {
    Q_OBJECT

    std::uint32_t rngStart = 0;
    std::unique_ptr<TKRN05f1> form;
    std::unique_ptr<MessageCatcher> catcher;
    qsizetype seenMessages = 0;
    bool dayDue = false;
    // What the readouts are to show until the next day.
    BoardTexts board;
    // The plant as the last check saw it: the start of the next day.
    plant::PlantState lastPlant;
    std::string fault;
    int actionNumber = 0;
    std::deque<std::string> trail;
    Reached reached;

    void Fail(const std::string& what)
    {
        if (!fault.empty())
            return;
        fault = what + "\n  window: " + (form ? Describe(Observe(*form, dayDue)) : "none");
    }

    QList<MessageCatcher::Shown> NewMessages()
    {
        const QList<MessageCatcher::Shown> shown = catcher->messages.mid(seenMessages);
        seenMessages = catcher->messages.size();
        return shown;
    }

    // Checks that hold whenever the game waits for the player.
    void CheckWindow(const Observed& now)
    {
        if (const std::string rule = RunStateFault(now.run); !rule.empty())
            Fail("not a state of the game: " + rule);
        if (const std::string differences = BoardDifferences(board, ReadBoard(*form)); !differences.empty())
            Fail("the board does not show the plant: " + differences);
        if (const std::string pumps = PumpReadoutFault(*form); !pumps.empty())
            Fail(pumps);
    }

    void OpenWindow()
    {
        catcher.reset();
        form.reset();
        form = driver::StartGame();
        static_cast<Application*>(QCoreApplication::instance())->EndWhenDestroyed(*form);
        catcher = std::make_unique<MessageCatcher>(&form->DayClock());
        seenMessages = 0;
        dayDue = false;
        board = LayoutBoard();
        lastPlant = form->Run().State();
        // Connected after the form's own handler, so it runs once the day is done.
        connect(&form->DayClock(), &QtClock::Fired, this, &WindowMonkey::AfterDay);
        const Observed now = Observe(*form, dayDue);
        if (!now.SameAnswer(StartUp()))
            Fail("the window does not open behind the About text with a fresh plant: " + Differences(StartUp(), now));
        CheckWindow(now);
        ++reached.freshWindows;
    }

    void AfterDay()
    {
        ++reached.days;
        const plant::PlantState& s = form->Run().State();
        QStringList texts;
        for (const MessageCatcher::Shown& shown : NewMessages()) {
            texts << shown.text;
            if (shown.clockRunning)
                Fail("a message box came up with the day timer on: " + shown.text.toStdString());
        }
        const QStringList due = DayMessages(lastPlant, s, 100 - driver::Find<ControlScrollBar>(*form, "Pump1")->value(),
                                            100 - driver::Find<ControlScrollBar>(*form, "Pump2")->value());
        if (texts != due)
            Fail("day " + std::to_string(s.DayNo) + " showed [" + texts.join(" | ").toStdString() + "] instead of [" +
                 due.join(" | ").toStdString() + "]");
        if (!texts.isEmpty() && !form->Run().Timer().Enabled())
            Fail("the timer stayed off after a day's message box");
        // A message box turns the timer back on whatever stopped it; the
        // next day stops it again.
        dayDue = form->Run().Timer().Enabled() && !texts.isEmpty();
        board = BoardAfterDay(s);
        const Observed now = Observe(*form, dayDue);
        CheckWindow(now);

        if ((lastPlant.Reserve1 > 0 && lastPlant.Reserve2 > 0) && (s.Reserve1 == 0 || s.Reserve2 == 0))
            ++reached.wrecks;
        reached.shutDowns += int(texts.count(QStringLiteral("Well done... shut down.")));
        reached.milestones += s.DayNo % 150 == 0 ? 1 : 0;
        reached.steppedDays += form->Run().SingleStepping() ? 1 : 0;
        reached.daysAtInterval1 += !form->Run().SingleStepping() && now.run.interval == 1 ? 1 : 0;
        reached.daysBehindAbout += now.run.aboutMemo ? 1 : 0;
        lastPlant = s;
    }

    // The box gives the keyboard back to the window once the platform has
    // had its turn; the player looks at the window again before going on.
    void WaitForTheWindowAfterBoxes(qsizetype boxesBefore)
    {
        for (int tries = 0; tries < 10 && catcher->messages.size() != boxesBefore; ++tries) {
            boxesBefore = catcher->messages.size();
            if (!QTest::qWaitForWindowActive(form.get(), 2000))
                Fail("the keyboard did not come back to the window after a message box");
        }
    }

    void AfterMove(const Move& move, const Observed& before, int daysBefore, qsizetype boxesBefore)
    {
        const bool timePassed = move.answers.empty();
        // The probe runs the event loop, so only where time passes anyway,
        // and before the wait for any box a day it lets run brings up.
        if (timePassed) {
            if (ToldToEnd())
                Fail("the game was told to end, unasked");
            WaitForTheWindowAfterBoxes(boxesBefore);
        }
        for (const MessageCatcher::Shown& shown : NewMessages())
            Fail("a message box came up outside a day (an exception shown): " + shown.text.toStdString());
        if (!move.fault.empty())
            Fail(move.fault);
        if (!timePassed && reached.days != daysBefore)
            Fail("a day ran during a player's input");
        reached.daysFromTheTimer += move.waited ? reached.days - daysBefore : 0;

        Observed after = Observe(*form, dayDue);
        if (!after.run.timerOn)
            dayDue = false;
        else if (!timePassed && (move.startsTimer || !before.run.timerOn))
            dayDue = true;
        after.run.dayDue = dayDue;

        if (timePassed) {
            if (after.bars != before.bars || after.windowShown != before.windowShown)
                Fail("days moved a scroll bar or the window");
        } else if (std::none_of(move.answers.begin(), move.answers.end(),
                                [&](const Observed& answer) { return answer.SameAnswer(after); })) {
            Fail("the game's answer differs: " + Differences(move.answers.front(), after));
        } else {
            // New writes the day at once.
            board.Day() = after.dayText;
        }

        if (move.closesWindow || move.freshWindow) {
            reached.closes += move.closesWindow ? 1 : 0;
            if (fault.empty())
                OpenWindow();
            return;
        }
        CheckWindow(after);
        if (QApplication::activeWindow() != form.get())
            Fail("the game window is no longer active");
        ++reached.states[static_cast<int>(Classify(after.run))];
        reached.bothNotices += after.run.aboutMemo && after.run.noticeMemo ? 1 : 0;
        lastPlant = form->Run().State();
    }

    std::string Report() const
    {
        std::string text = fault + "\n  at input " + std::to_string(actionNumber) + "; the inputs up to it:";
        for (const std::string& step : trail)
            text += "\n    " + step;
        text += "\n  random start value " + std::to_string(rngStart) +
                ": KELVARA_MONKEY_START=" + std::to_string(rngStart) + " plays the same inputs again";
        return text;
    }

private slots:
    void initTestCase() { qtestHandler = qInstallMessageHandler(DropIgnoredInputNotes); }

    void cleanupTestCase()
    {
        catcher.reset();
        form.reset();
        qInstallMessageHandler(qtestHandler);
    }

    void randomPlayKeepsTheWindowInAStateOfTheGame()
    {
        rngStart = RngStart();
        const int actions = ActionCount();
        qInfo("random start value %u, %d inputs on the %s platform", rngStart, actions,
              qPrintable(QGuiApplication::platformName()));
        WindowPlayer player(rngStart, OnX());
        OpenWindow();
        for (actionNumber = 1; actionNumber <= actions && fault.empty(); ++actionNumber) {
            const Observed before = Observe(*form, dayDue);
            const int daysBefore = reached.days;
            const qsizetype boxesBefore = catcher->messages.size();
            const Move move = player.Act(*form, before);
            trail.push_back(std::to_string(actionNumber) + ": " + move.text);
            reached.tipsShown += move.text.ends_with("(tip shown)") ? 1 : 0;
            if (trail.size() > TrailLength)
                trail.pop_front();
            AfterMove(move, before, daysBefore, boxesBefore);
        }
        --actionNumber;
        // On X the play ends as a player's does, by Quit, which closes the
        // window and ends nothing else.
        if (OnX() && fault.empty() && ToldToEnd())
            Fail("the game was told to end, unasked");
        if (OnX() && fault.empty()) {
            driver::Choose(Qt::Key_Q);
            if (!QTest::qWaitFor([&] { return !form->isVisible(); }, 2000))
                Fail("Alt+Q left the window open");
            else if (ToldToEnd())
                Fail("Quit told the game to end with an error");
            else
                ++reached.closes;
        }
        if (!fault.empty()) {
            // Line by line: a failure message of this length would be cut.
            for (const QString& line : QString::fromStdString(Report()).split('\n'))
                qInfo().noquote() << line;
            QFAIL(("random play broke a rule of the game; random start value " + std::to_string(rngStart)).c_str());
        }

        qInfo(
            "days %d (%d of them from the real timer), wrecks %d, shut-downs %d, milestones %d, "
            "single-stepped days %d, days at interval 1 %d, days behind About %d, both notices up %d, "
            "windows closed %d, opened %d, tips shown %d",
            reached.days, reached.daysFromTheTimer, reached.wrecks, reached.shutDowns, reached.milestones,
            reached.steppedDays, reached.daysAtInterval1, reached.daysBehindAbout, reached.bothNotices, reached.closes,
            reached.freshWindows, reached.tipsShown);
        std::string missing;
        for (int state = 0; state < 5; ++state) {
            qInfo("inputs that left the game %s: %d", NameOf(RunStateName(state)), reached.states[state]);
            if (reached.states[state] == 0)
                missing += std::string(" ") + NameOf(RunStateName(state));
        }
        const std::pair<const char*, int> sights[] = {
            {"wreck", reached.wrecks},
            {"shut-down", reached.shutDowns},
            {"milestone", reached.milestones},
            {"single-stepped day", reached.steppedDays},
            {"day at interval 1", reached.daysAtInterval1},
            {"day from the real timer", reached.daysFromTheTimer},
            {"day behind About", reached.daysBehindAbout},
            {"both notices up", reached.bothNotices},
            {"window closed", reached.closes},
        };
        for (const auto& [sight, count] : sights)
            if (count == 0)
                missing += std::string(" ") + sight;
        if (OnX() && reached.tipsShown == 0)
            missing += " tip shown";
        QVERIFY2(missing.empty(),
                 ("play never reached:" + missing + "; random start value " + std::to_string(rngStart)).c_str());
    }
};

KELVARA_TEST_MAIN(WindowMonkey)
#include "window_monkey_test.moc"
