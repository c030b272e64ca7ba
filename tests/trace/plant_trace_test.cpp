#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    std::string out;
    std::string err;
    int status;  // -1 unless the tool exited on its own
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built tool with the script on standard input.
Result RunTrace(const std::string& script)
{
    const std::string base = ::testing::TempDir() + "plant_trace_" + std::to_string(getpid());
    std::ofstream(base + ".in", std::ios::binary) << script;
    const std::string command = "'" PLANT_TRACE "' < '" + base + ".in' > '" + base + ".out' 2> '" + base + ".err'";
    const int raw = std::system(command.c_str());
    Result result{ReadFile(base + ".out"), ReadFile(base + ".err"),
                  WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    for (const char* ext : {".in", ".out", ".err"})
        std::remove((base + ext).c_str());
    return result;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Rods 10 and both pumps at 50 from a fresh game.
const std::string WorkedDay2 = "2 21 20 16 15 15 0 0 20 20 0000 -\n";
const std::string WorkedDays2To3 = WorkedDay2 + "3 37 31 21 16 16 10 3 20 20 0000 -\n";
const std::string WorkedDays = WorkedDays2To3 +
                               "4 59 44 30 18 18 40 12 20 20 0000 -\n"
                               "5 88 58 48 22 21 90 28 20 20 0000 -\n";

struct ScriptCase {
    const char* name;
    std::string script;
    std::string out;
};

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

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlantTraceScriptTest,
    ::testing::Values(ScriptCase{"WorkedExample", "10 50 50 4\n", WorkedDays},
                      ScriptCase{"EmptyInput", "", ""},
                      ScriptCase{"CommentsAndBlankLinesAreSkipped",
                                 "# rods, pumps\n\n   \n\t# indented\n10 50 50\n", WorkedDay2},
                      ScriptCase{"DaysDefaultToOneAndZeroRunsNone", "10 50 50 0\n10 50 50\n", WorkedDay2},
                      ScriptCase{"WindowsLineEnds", "10 50 50 2\r\n10 50 50 2\r\n", WorkedDays},
                      ScriptCase{"LastLineWithoutANewline", "10 50 50 4", WorkedDays},
                      ScriptCase{"NewStartsAgainFromDay2", "10 50 50 4\nnew\n10 50 50 1\n",
                                 WorkedDays + WorkedDay2}),
    [](const auto& info) { return info.param.name; });

TEST(PlantTrace, KeepsTheWreckNoticeUpUntilNew)
{
    const Result r = RunTrace("100 0 0 24\nnew\n0 0 0 1\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[21], "23 10265 15 15 15 15 0 0 1 20 1000 -");
    EXPECT_EQ(lines[22], "24 10765 15 15 15 15 0 0 0 20 1000 W");
    EXPECT_EQ(lines[23], "25 11265 15 15 15 15 0 0 0 20 1000 W");
    EXPECT_EQ(lines[24], "2 15 15 15 15 15 0 0 20 20 0000 -");
    EXPECT_EQ(r.status, 0);
}

TEST(PlantTrace, PrintsEachMessageAfterTheDayThatShowsIt)
{
    // Run, cool down with the pumps on, stop both pumps on day 102; the
    // milestone follows on day 150.
    const Result r = RunTrace("40 90 90 40\n0 90 90 60\n0 0 0 49\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[99].substr(0, 21), "101 20 20 16 16 16 0 ");
    EXPECT_EQ(lines[100].substr(0, 4), "102 ");
    EXPECT_EQ(lines[101], "message: Well done... shut down.");
    EXPECT_EQ(lines[102].substr(0, 4), "103 ");
    EXPECT_EQ(lines[149].substr(0, 4), "150 ");
    EXPECT_EQ(lines[150], "message: Well done... still running after 150 days. You may want to try to shut down.");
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
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    EXPECT_NE(r.err.find("line 3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlantTraceBadInputTest,
    ::testing::Values(BadCase{"TooFewWords", "10 50", "ROD P1 P2"},
                      BadCase{"TooManyWords", "10 50 50 1 1", "ROD P1 P2"},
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
                      BadCase{"NewWithMore", "new game", "new"},
                      BadCase{"OtherCommand", "quit", "ROD P1 P2"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
