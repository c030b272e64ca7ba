// SPDX-License-Identifier: MIT
// Tests of plant-trace end to end, through standard input and output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "trace_child.h"

namespace {

using namespace trace_child;

// Runs the built plant-trace as a child process, feeds it scripts or arguments, and compares its
// standard output, standard error and exit status with what is expected. Where a whole script can
// be sent and then ended, RunTrace does the round trip. Tests that depend on the input staying
// open, or on a broken stream, drive a Child themselves: they write, perhaps read lines back, and
// call Finish last to collect the Result. The parameterised suites keep their cases in tables, and
// the expected day lines come from a few shared strings built on one another.
Result RunTrace(std::string_view script) { return RunWith(Launch{}, script); }

// A final newline adds no empty line, so "a\nb\n" and "a\nb" both give two lines, and empty text
// gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Whole lines of printable ASCII only: no terminal escape, no NUL.
void ExpectPlainLines(const std::string& err, std::size_t count)
{
    // The assertion leaves this helper at once on a wrong count, but not the calling test. Callers
    // pass 1 or 2, so the text cannot be empty when its last byte is read below.
    ASSERT_EQ(Lines(err).size(), count) << err;
    // Lines gives the same count with or without the last newline, so its presence needs a check
    // of its own.
    EXPECT_EQ(err.back(), '\n');
    // Bytes from 0x80 up fail whichever way char is signed: as negative values they are below
    // 0x20, as positive ones they are not below 0x7f.
    for (std::size_t i = 0; i < err.size(); ++i)
        EXPECT_TRUE((err[i] >= 0x20 && err[i] < 0x7f) || err[i] == '\n') << "byte " << i << " of " << err;
}

// Rods 10 and both pumps at 50 from a fresh game.
const std::string WorkedDay2 = "2 21 20 16 15 15 0 0 20 20 0000 -\n";
// The fields are the day, five temperatures, the power now, the average power, two reserves, four
// warning flags, and W or - for the wreck notice. The average fits the power so far divided by the
// day number, rounded down: 10 / 3 gives 3 on day 3, then 50 / 4 gives 12 and 140 / 5 gives 28.
const std::string WorkedDays2To3 = WorkedDay2 + "3 37 31 21 16 16 10 3 20 20 0000 -\n";
const std::string WorkedDays = WorkedDays2To3 +
                               "4 59 44 30 18 18 40 12 20 20 0000 -\n"
                               "5 88 58 48 22 21 90 28 20 20 0000 -\n";

// The longest line taken, 4096 bytes: "10 50 50 4" with zeros in front.
const std::string LongestLine = std::string(4096 - 10, '0') + "10 50 50 4";

struct ScriptCase {
    const char* name;
    std::string script;
    std::string out;
};

// GoogleTest finds this overload through the type's namespace and prints the name in place of the
// struct's raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class PlantTraceScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(PlantTraceScriptTest, PrintsOneLinePerDayAndNothingElse)
{
    const ScriptCase& c = GetParam();
    const Result r = RunTrace(c.script);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Plant state carries over from line to line, which is why two lines of 2 days must print the same
// as one line of 4. The longest line followed by a Windows line end has 4097 bytes before its
// newline and still passes, so the carriage return does not count towards the 4096.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PlantTraceScriptTest,
    ::testing::Values(ScriptCase{"WorkedExample", "10 50 50 4\n", WorkedDays},
                      ScriptCase{"EmptyInput", "", ""},
                      ScriptCase{"CommentsAndBlankLinesAreSkipped",
                                 "# rods, pumps\n\n   \n\t# indented\n10 50 50\n", WorkedDay2},
                      ScriptCase{"DaysDefaultToOneAndZeroRunsNone", "10 50 50 0\n10 50 50\n", WorkedDay2},
                      ScriptCase{"WindowsLineEnds", "10 50 50 2\r\n10 50 50 2\r\n", WorkedDays},
                      ScriptCase{"LastLineWithoutANewline", "10 50 50 4", WorkedDays},
                      ScriptCase{"EveryKindOfBlankSeparates", "\v10\t50\f50\r4 \n", WorkedDays},
                      ScriptCase{"LongestLine", LongestLine + "\n", WorkedDays},
                      ScriptCase{"LongestLineWithAWindowsLineEnd", LongestLine + "\r\n", WorkedDays},
                      ScriptCase{"NewStartsAgainFromDay2", "10 50 50 4\nnew\n10 50 50 1\n",
                                 WorkedDays + WorkedDay2}),
    [](const auto& info) { return info.param.name; });

// The first day printed is day 2, so lines[i] shows day i + 2 up to the new game. The first
// reserve falls from 1 on day 23 to 0 on day 24, and the notice comes up with it.
TEST(PlantTrace, KeepsTheWreckNoticeUpUntilNew)
{
    const Result r = RunTrace("100 0 0 24\nnew\n0 0 0 1\n");
    const std::vector<std::string> lines = Lines(r.out);
    // 24 days before the new game and one after it; "new" itself prints nothing.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[21], "23 10265 15 15 15 15 0 0 1 20 1000 -");
    EXPECT_EQ(lines[22], "24 10765 15 15 15 15 0 0 0 20 1000 W");
    EXPECT_EQ(lines[23], "25 11265 15 15 15 15 0 0 0 20 1000 W");
    EXPECT_EQ(lines[24], "2 15 15 15 15 15 0 0 20 20 0000 -");
    EXPECT_EQ(r.status, 0);
}

// The script runs 40 + 60 + 49 = 149 days, day 2 to day 150, and two messages make 151 lines.
// Until the first message lines[i] is day i + 2; from there on the index is one higher, so day 103
// is at 102 and day 150 at 149.
TEST(PlantTrace, PrintsEachMessageAfterTheDayThatShowsIt)
{
    // Run, cool down with the pumps on, stop both pumps on day 102; the
    // milestone follows on day 150.
    const Result r = RunTrace("40 90 90 40\n0 90 90 60\n0 0 0 49\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 151u);
    // The plant is already cool and without power on day 101, but the pumps are still on, so no
    // shut-down message may follow this line.
    EXPECT_EQ(lines[99].substr(0, 21), "101 20 20 16 16 16 0 ");
    EXPECT_EQ(lines[100].substr(0, 4), "102 ");
    EXPECT_EQ(lines[101], "message: Well done... shut down.");
    EXPECT_EQ(lines[102].substr(0, 4), "103 ");
    EXPECT_EQ(lines[149].substr(0, 4), "150 ");
    EXPECT_EQ(lines[150], "message: Well done... still running after 150 days. You may want to try to shut down.");
    // The first message of any kind must be the shut-down one, which rules out an earlier message.
    EXPECT_EQ(r.out.find("message:"), r.out.find("message: Well done... shut down."));
}

struct BadCase {
    const char* name;
    std::string script;
    const char* names;  // what the error must quote
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class PlantTraceBadInputTest : public ::testing::TestWithParam<BadCase> {};

// The bad line comes third, after a comment and two days.
TEST_P(PlantTraceBadInputTest, StopsWithAOneLineErrorAndStatus2AfterTheEarlierDays)
{
    const BadCase& c = GetParam();
    const Result r = RunTrace("# first\n10 50 50 2\n" + c.script + "\n10 50 50 2\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, WorkedDays2To3);
    ExpectPlainLines(r.err, 1);
    // Bounds the message even when the bad word is 1000 bytes long.
    EXPECT_LT(r.err.size(), 200u) << r.err;
    EXPECT_NE(r.err.find("line 3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
}

// Unprintable bytes are expected back as \x and two hex digits, and a backslash is doubled, so a
// typed \x41 cannot be mistaken for an escaped byte. The NUL case passes its length, 8, because a
// string built from the bare literal would end before the NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlantTraceBadInputTest,
    ::testing::Values(BadCase{"TooFewWords", "10 50", "ROD P1 P2"},
                      BadCase{"TooManyWords", "10 50 50 1 1", "takes at most 4 words, and '1' is one more"},
                      BadCase{"NoteAfterACommand", "10 50 50 # note",
                              "'note' is one more; '#' starts a comment only as a line's first word"},
                      BadCase{"RodsOver100", "101 50 50", "'101'"},
                      BadCase{"PumpOver100", "10 50 1000", "'1000'"},
                      BadCase{"DaysOverTheMost", "10 50 50 100000001", "'100000001'"},
                      BadCase{"DaysBeyondAnyInteger", "10 50 50 99999999999999999999", "'99999999999999999999'"},
                      BadCase{"TrailingJunk", "10 50 50 2x", "'2x'"},
                      BadCase{"MinusSign", "10 -5 50", "'-5'"},
                      BadCase{"MinusZero", "-0 50 50", "'-0'"},
                      BadCase{"PlusSign", "+10 50 50", "'+10'"},
                      BadCase{"Decimal", "10.5 50 50", "'10.5'"},
                      BadCase{"NotANumber", "ten 50 50", "'ten'"},
                      BadCase{"NewWithMore", "new game", "'new' takes nothing after it, and 'game' is one more"},
                      BadCase{"OtherCommand", "quit", "ROD P1 P2"},
                      BadCase{"TerminalEscape", "10 \x1b]0;owned\x07\x1b[2J 50", "'\\x1b]0;owned\\x07\\x1b[2J'"},
                      BadCase{"Nul", std::string("10 50 5\0", 8), "'5\\x00'"},
                      BadCase{"BytesOutsideAscii", "10 50 \xc3\xa9\x9b", "'\\xc3\\xa9\\x9b'"},
                      BadCase{"Backslash", "10 50 \\x41", "'\\\\x41'"},
                      BadCase{"LongWordCutShort", "10 50 " + std::string(1000, '7') + "x",
                              "'77777777777777777777777777777777...'"},
                      BadCase{"LineOneByteTooLong", LongestLine + "0", "longer than 4096 bytes"}),
    [](const auto& info) { return info.param.name; });

struct LongLineCase {
    const char* name;
    const char* start;
    const char* repeated;  // up to 20 MB, with no line end
    const char* names;
};

void PrintTo(const LongLineCase& c, std::ostream* os) { *os << c.name; }

class PlantTraceLongLineTest : public ::testing::TestWithParam<LongLineCase> {};

// The input stays open after the long line: the tool must give up on it
// without waiting for its end, holding none of it.
TEST_P(PlantTraceLongLineTest, IsRefusedAtOnceWithFlatMemory)
{
    const LongLineCase& c = GetParam();
    // RunWith does this for the other tests. Here the tool may exit while the line is still being
    // written, and Child::Write needs the EPIPE error rather than a signal that ends the test.
    std::signal(SIGPIPE, SIG_IGN);
    Launch setup;
#ifndef UNDER_ADDRESS_SANITIZER  // which needs far more address space of its own
    setup.limitAddressSpace = true;
#endif
    std::string line = c.start;
    // 20 << 20 is 20971520 bytes, far more than the tool may keep.
    while (line.size() < (20 << 20))
        line += c.repeated;
    Child child(setup);
    child.Write("10 50 50 2\n" + line);
    // The input has not been closed, so Finish gets its result within the guard only if the tool
    // exits by itself.
    const Result r = child.Finish();
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, WorkedDays2To3);
    ExpectPlainLines(r.err, 1);
    EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;

    // A short run gives the baseline. The margin of 4096 KiB is 4 MiB, about a fifth of the long
    // line, so storing the whole line would exceed it.
    const Result plain = RunTrace("10 50 50 2\n");
    EXPECT_LT(r.peakKiB, plain.peakKiB + 4096) << "it held on to the line";
}

// The case of many words must fail on its fifth word, before the length limit comes into play, so
// it expects a different message.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlantTraceLongLineTest,
    ::testing::Values(LongLineCase{"OneWord", "", "1", "longer than 4096 bytes"},
                      LongLineCase{"Comment", "#", "c", "longer than 4096 bytes"},
                      LongLineCase{"Blanks", "", " ", "longer than 4096 bytes"},
                      LongLineCase{"ManyWords", "", "1 ", "takes at most 4 words, and '1' is one more"}),
    [](const auto& info) { return info.param.name; });

struct LiveCase {
    const char* name;
    In in;
};

void PrintTo(const LiveCase& c, std::ostream* os) { *os << c.name; }

class PlantTraceLiveInputTest : public ::testing::TestWithParam<LiveCase> {};

// Each line's days must come back while the input stays open: the next line
// is written only once they have.
TEST_P(PlantTraceLiveInputTest, PrintsEachLinesDaysBeforeWaitingForTheNext)
{
    Child child(Launch{{}, GetParam().in});
    child.Write("10 50 50 2\n");
    // If the tool kept its output back until the input ended, this read would run into the guard
    // and fail.
    EXPECT_EQ(child.ReadLines(2), WorkedDays2To3);
    child.Write("# a comment, then a new game\nnew\n");
    child.Write("10 50 50 2\n");
    // ReadLines counts and returns the output since the start, not just the new part, hence 4
    // lines and both pairs of days. The second pair starts at day 2 again because of "new".
    EXPECT_EQ(child.ReadLines(4), WorkedDays2To3 + WorkedDays2To3);
    // At a terminal this types the end-of-file character, which ends the input there because the
    // text before it finished with a newline.
    child.CloseInput();
    const Result r = child.Finish();
    EXPECT_EQ(r.out, WorkedDays2To3 + WorkedDays2To3);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlantTraceLiveInputTest,
                         ::testing::Values(LiveCase{"Pipe", In::Pipe}, LiveCase{"Terminal", In::Terminal}),
                         [](const auto& info) { return info.param.name; });

struct FailureCase {
    const char* name;
    Launch setup;
    int error;  // whose text the message shows
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PlantTraceIoFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Far more input than the tool needs to fail: it must stop reading soon
// after, not run on through the script or wait for the input's end.
TEST_P(PlantTraceIoFailureTest, StopsAtOnceWithAnErrorAndStatus1)
{
    const FailureCase& c = GetParam();
    std::signal(SIGPIPE, SIG_IGN);
    std::string script;
    // 4 << 20 is 4194304 bytes, made of 14-byte lines.
    while (script.size() < (4 << 20))
        script += "10 50 50 1000\n";
    Child child(c.setup);
    // With a directory or a closed input there is no end to write to, and this returns 0 at once.
    const std::size_t taken = child.Write(script);
    const Result r = child.Finish();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    ExpectPlainLines(r.err, 1);
    EXPECT_NE(r.err.find(std::strerror(c.error)), std::string::npos) << r.err;
    // The count includes bytes still waiting in the pipe, so the limit is a loose one: a quarter
    // of the script, about 1 MiB. It means nothing for the other inputs, where nothing is written.
    if (c.setup.in == In::Pipe) {
        EXPECT_LT(taken, script.size() / 4);
    }
}

// In the broken-pipe case Child starts the tool with SIGPIPE ignored, so its write fails with
// EPIPE and it can exit with status 1. Death by the signal would be reported as -1.
INSTANTIATE_TEST_SUITE_P(
    Failures, PlantTraceIoFailureTest,
    ::testing::Values(FailureCase{"DiskFull", Launch{{}, In::Pipe, Out::Full}, ENOSPC},
                      FailureCase{"OutputClosed", Launch{{}, In::Pipe, Out::Closed}, EBADF},
                      FailureCase{"BrokenPipeWithSigpipeIgnored", Launch{{}, In::Pipe, Out::BrokenPipe}, EPIPE},
                      FailureCase{"HelpOnAFullDisk", Launch{{"--help"}, In::Pipe, Out::Full}, ENOSPC},
                      FailureCase{"InputADirectory", Launch{{}, In::Directory}, EISDIR},
                      FailureCase{"InputClosed", Launch{{}, In::Closed}, EBADF}),
    [](const auto& info) { return info.param.name; });

TEST(PlantTrace, HelpPrintsTheUsageAndExits0)
{
    const Result r = RunWith(Launch{{"--help"}}, "");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match at the very start only, so this tests that the output begins
    // with the usage line.
    EXPECT_EQ(r.out.rfind("usage: plant-trace < SCRIPT\n", 0), 0u) << r.out;
    for (const char* command : {"ROD P1 P2 [DAYS]", "new", "# ..."})
        EXPECT_NE(r.out.find(command), std::string::npos) << command;
    EXPECT_EQ(r.err, "");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* names;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class PlantTraceUsageTest : public ::testing::TestWithParam<UsageCase> {};

// The input stays open: a usage error must not wait on it.
TEST_P(PlantTraceUsageTest, IsAUsageErrorWithStatus2)
{
    const UsageCase& c = GetParam();
    Child child(Launch{c.args});
    const Result r = child.Finish();
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Two lines are expected, and between them they must quote the offending argument and give the
    // usage.
    ExpectPlainLines(r.err, 2);
    EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: plant-trace"), std::string::npos) << r.err;
}

// A lone "-" is refused rather than taken as standard input, and --help or --version with another
// word after it is an error about that word.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PlantTraceUsageTest,
    ::testing::Values(UsageCase{"AFile", {"script.txt"}, "'script.txt'"},
                      UsageCase{"StandardInputByName", {"-"}, "'-'"},
                      UsageCase{"ShortHelp", {"-h"}, "'-h'"},
                      UsageCase{"HelpAndMore", {"--help", "script.txt"}, "'script.txt'"},
                      UsageCase{"VersionAndMore", {"--version", "script.txt"}, "'script.txt'"},
                      UsageCase{"TerminalEscape", {"\x1b[2J"}, "'\\x1b[2J'"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
