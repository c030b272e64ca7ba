// plant-trace: runs the plant model without a window. Reads commands from
// standard input, one a line, and prints what the readouts show after each day.
//
//   ROD P1 P2 [DAYS]   set the three controls (0 to 100), then run DAYS days
//                      (default 1, 0 to 100000000)
//   new                start a new game, as the wreck notice's OK button does
//   # ...              a comment; empty lines are skipped too

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "run/day_timer.h"
#include "display_outputs.h"
#include "run/panel_outputs.h"
#include "run/run_control.h"
#include "scroll_bars.h"

namespace {

using plant::Readout;
using plant::ScrollBar;
using plant::Warning;

constexpr long MaxDays = 100000000;
constexpr std::size_t MaxLineBytes = 4096;  // line end not counted
constexpr int MaxWords = 4;

constexpr std::string_view Usage =
    "usage: plant-trace < SCRIPT\n"
    "Runs the plant model without a window: reads commands from standard input,\n"
    "one a line, and prints what the board shows after each day.\n"
    "\n"
    "  ROD P1 P2 [DAYS]  set the control rods and the two pumps (each 0 to 100),\n"
    "                    then run DAYS days (1 if left out, at most 100000000)\n"
    "  new               start a new game, as the wreck notice's OK button does\n"
    "  # ...             a comment; empty lines are skipped too\n"
    "\n"
    "A line holds at most 4 words and 4096 bytes. Exit status: 0 at the end of\n"
    "the input, 2 for a bad line or argument, 1 when reading or writing fails.\n"
    "\n"
    "  --help     print this text\n"
    "  --version  print the version\n";

// ---- Standard input, output and error, through the system calls ----

struct ReadError {
    std::string what;
};

struct WriteError {
    std::string what;
};

// Emscripten's NODERAWFS has no poll for the host's files: a call would end
// the program. There the wait is a short sleep, and input never counts as
// waiting.
#ifdef __EMSCRIPTEN__
constexpr bool CanPoll = false;
#else
constexpr bool CanPoll = true;
#endif

// Blocks until fd is ready for events: only a descriptor someone else set
// non-blocking gets here.
void Await(int fd, short events)
{
    if (!CanPoll) {
        usleep(1000);
        return;
    }
    pollfd p{fd, events, 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

// True when a read of standard input would not block. When that cannot be
// told, false: then pending output goes out before the wait, at worst once
// too often.
bool InputWaiting()
{
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return CanPoll && poll(&p, 1, 0) == 1;
}

// The number of bytes read, 0 at the end of the input.
std::size_t ReadInput(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            Await(STDIN_FILENO, POLLIN);
        else if (errno != EINTR)
            throw ReadError{std::string("cannot read standard input: ") + std::strerror(errno)};
    }
}

void WriteOutput(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(STDOUT_FILENO, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            Await(STDOUT_FILENO, POLLOUT);
        } else if (n == 0 || errno != EINTR) {
            throw WriteError{std::string("cannot write standard output: ") + std::strerror(n < 0 ? errno : EIO)};
        }
    }
}

// Best effort: there is nowhere left to report a failure here.
void Complain(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = write(STDERR_FILENO, text.data(), text.size());
        if (n > 0)
            text.remove_prefix(static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return;
    }
}

// Output collects in one buffer and goes out in large blocks, or whenever the
// input makes us wait.
class Output {
public:
    static constexpr std::size_t Size = 1 << 16;

    Output() : buffer_(Size) {}

    // Room for `size` bytes (at most Size) from the returned position on;
    // Commit says where the written bytes end.
    char* Reserve(std::size_t size)
    {
        if (Size - used_ < size)
            Flush();
        return buffer_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    void Write(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t n = std::min(text.size(), Size - used_);
            std::memcpy(buffer_.data() + used_, text.data(), n);
            used_ += n;
            text.remove_prefix(n);
            if (used_ == Size)
                Flush();
        }
    }

    void Flush()
    {
        // Cleared first: after a failed write nothing is sent again.
        const std::size_t size = used_;
        used_ = 0;
        WriteOutput(buffer_.data(), size);
    }

private:
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// ---- The plant and its board ----

// Copies size bytes, at most 16, in a few fixed-size moves: the call of a
// general memcpy costs more than such short copies themselves.
void CopyShort(char* to, const char* from, std::size_t size)
{
    if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

// Days run when a line asks for them, whatever a window's timer would do.
class NoClock : public run::Clock {
public:
    void Start(int) override {}
    void Stop() override {}
};

// Plays the game through the run control and is its panel, keeping what a
// window would show; one day's run ends in the panel's line.
class Station : private run::PanelOutputs {
public:
    Station()
    {
        for (auto& slot : captions_)
            slot.fill(' ');
        captionSizes_.fill(1);
        run_.FormCreate();
        run_.BitBtn1Click();
    }

    // The wreck notice's OK button.
    void NewGame() { run_.BitBtnDiedClick(); }

    // Each 0 to 100, as the scroll bars show them.
    void SetControls(int rods, int pump1, int pump2)
    {
        SetPosition(ScrollBar::Rods, 100 - rods);
        SetPosition(ScrollBar::Pump1, 100 - pump1);
        SetPosition(ScrollBar::Pump2, 100 - pump2);
    }

    void RunDay(Output& out)
    {
        run_.Timer1Timer();

        // Each slot goes over whole, then the cursor steps past its text.
        char* at = out.Reserve(LongestLine);
        for (const Readout r : LineReadouts) {
            const std::size_t i = Index(r);
            std::memcpy(at, captions_[i].data(), Slot);
            at += captionSizes_[i];
        }
        std::memcpy(at, lineEnd_.data(), lineEnd_.size());
        out.Commit(at + lineEnd_.size() - 1);

        if (!messages_.empty()) {
            out.Write(messages_);
            messages_.clear();
        }
        // A window shows such an error in a box of its own and goes on.
        if (!errors_.empty()) {
            out.Write(errors_);
            errors_.clear();
        }
    }

private:
    // A caption as the line shows it, with the space after it. The plant
    // writes numbers only, the widest "-2147483648".
    static constexpr std::size_t Slot = 16;

    static constexpr Readout LineReadouts[] = {
        Readout::Day,    Readout::TtureA, Readout::TtureB1, Readout::TTureB2, Readout::TtureC,
        Readout::TtureD, Readout::PwrNow, Readout::AvgPwr,  Readout::ResL1,   Readout::ResL2,
    };
    static constexpr std::size_t LongestLine = std::size(LineReadouts) * Slot + 8;
    static constexpr std::size_t WreckMark = 5;  // in lineEnd_

    int Position(ScrollBar bar) const override { return bars_.Position(bar); }
    void SetPosition(ScrollBar bar, int position) override
    {
        if (bars_.Set(bar, position))
            run_.Change(bar);
    }
    void SetCaption(Readout label, std::string_view text) override
    {
        const std::size_t size = std::min(text.size(), Slot - 1);
        char* slot = captions_[Index(label)].data();
        CopyShort(slot, text.data(), size);
        slot[size] = ' ';
        captionSizes_[Index(label)] = static_cast<unsigned char>(size + 1);
    }
    void SetWarningVisible(Warning label, bool visible) override { lineEnd_[Index(label)] = visible ? '1' : '0'; }
    void ShowWreckNotice(const plant::Place&) override { lineEnd_[WreckMark] = 'W'; }
    void HideWreckNotice() override { lineEnd_[WreckMark] = '-'; }
    // Closed at once, as a player's OK would.
    void ShowMessage(const std::string& text, run::MessageKind kind) override
    {
        std::string& to = kind == run::MessageKind::Error ? errors_ : messages_;
        to += kind == run::MessageKind::Error ? "error: " : "message: ";
        to += text;
        to += '\n';
        run_.MessageClosed();
    }
    // The rest of the window is not part of the line.
    void SetFontColour(Readout, run::FontColour) override {}
    void ShowReadout(Readout) override {}
    void PlaceAbout(const plant::Place&) override {}
    void SetAboutVisible(bool) override {}
    void SetBanner(const std::string&) override {}
    void SetWindowCaption(const std::string&) override {}
    void CentreWindow() override {}
    void Close() override {}

    plant::ScrollBarPositions bars_;
    std::array<std::array<char, Slot>, plant::ReadoutCount> captions_;  // each empty at first
    std::array<unsigned char, plant::ReadoutCount> captionSizes_;
    std::array<char, 8> lineEnd_{'0', '0', '0', '0', ' ', '-', '\n'};  // the warnings and the wreck notice
    std::string messages_;  // the boxes shown since the last line, as printed
    std::string errors_;
    NoClock clock_;
    run::RunControl run_{*this, clock_};
};

// ---- Lines and words ----

struct BadLine {
    std::string what;
};

constexpr const char* ExpectedForms = "expected 'ROD P1 P2 [DAYS]' or 'new'";

// A word as an error quotes it: cut short, and every byte a terminal could
// take for a control shown as an escape.
std::string Quote(std::string_view word)
{
    constexpr std::size_t Most = 32;
    std::string text = "'";
    for (const char c : word.substr(0, Most)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            text += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            text += "\\x";
            text += "0123456789abcdef"[byte >> 4];
            text += "0123456789abcdef"[byte & 15];
        }
    }
    if (word.size() > Most)
        text += "...";
    return text + "'";
}

struct Words {
    std::array<std::string_view, MaxWords> word;
    int count = 0;
};

// Cuts the input into lines of words as it arrives, holding no more than one
// line's words; a line over the bounds is refused as soon as it crosses them.
class LineSplitter {
public:
    LineSplitter() : text_(MaxLineBytes) {}

    long LineNumber() const { return number_; }

    // Calls onLine(const Words&) for each line finished in bytes.
    template <typename OnLine>
    void Feed(std::string_view bytes, OnLine&& onLine)
    {
        for (const char c : bytes) {
            if (c == '\n') {
                EndLine(onLine);
                continue;
            }
            // One carriage return past the bound may end the line.
            if (++bytes_ > MaxLineBytes && (bytes_ > MaxLineBytes + 1 || c != '\r'))
                throw BadLine{"longer than " + std::to_string(MaxLineBytes) + " bytes"};
            if (comment_)
                continue;
            if (c == ' ' || (c >= '\t' && c <= '\r')) {
                inWord_ = false;
                continue;
            }
            if (!inWord_) {
                if (count_ == 0 && c == '#') {
                    comment_ = true;
                    continue;
                }
                if (count_ == MaxWords)
                    throw BadLine{ExpectedForms};
                starts_[count_++] = used_;
                inWord_ = true;
            }
            text_[used_++] = c;
            ends_[count_ - 1] = used_;
        }
    }

    // The last line, when the input ends without a line end.
    template <typename OnLine>
    void Finish(OnLine&& onLine)
    {
        if (bytes_ > 0)
            EndLine(onLine);
    }

private:
    template <typename OnLine>
    void EndLine(OnLine& onLine)
    {
        Words words;
        words.count = count_;
        for (int i = 0; i < count_; ++i)
            words.word[i] = std::string_view(text_.data() + starts_[i], ends_[i] - starts_[i]);
        if (count_ > 0)
            onLine(words);
        ++number_;
        bytes_ = used_ = 0;
        count_ = 0;
        inWord_ = comment_ = false;
    }

    std::vector<char> text_;  // the words' bytes, one after another
    std::array<std::size_t, MaxWords> starts_{};
    std::array<std::size_t, MaxWords> ends_{};
    std::size_t used_ = 0;
    std::size_t bytes_ = 0;
    int count_ = 0;
    bool inWord_ = false;
    bool comment_ = false;
    long number_ = 1;
};

long Number(std::string_view word, const char* name, long max)
{
    // Digits only: from_chars alone would also take a minus sign, even on "-0".
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw BadLine{std::string(name) + " " + Quote(word) + " is not a whole number from 0 to " +
                      std::to_string(max)};
    long value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || value > max)
        throw BadLine{std::string(name) + " " + Quote(word) + " is outside 0 to " + std::to_string(max)};
    return value;
}

void RunLine(const Words& words, Station& station, Output& out)
{
    if (words.word[0] == "new") {
        if (words.count > 1)
            throw BadLine{"'new' takes nothing after it"};
        station.NewGame();
        return;
    }
    if (words.count < 3)
        throw BadLine{ExpectedForms};
    const long rods = Number(words.word[0], "ROD", 100);
    const long p1 = Number(words.word[1], "P1", 100);
    const long p2 = Number(words.word[2], "P2", 100);
    const long days = words.count == 4 ? Number(words.word[3], "DAYS", MaxDays) : 1;
    station.SetControls(static_cast<int>(rods), static_cast<int>(p1), static_cast<int>(p2));
    for (long day = 0; day < days; ++day)
        station.RunDay(out);
}

int Trace(Output& out)
{
    Station station;
    LineSplitter lines;
    std::vector<char> input(1 << 16);
    const auto run = [&](const Words& words) { RunLine(words, station, out); };
    try {
        for (;;) {
            // A person at a terminal or a program at a pipe sees each line's
            // days before the next line is awaited.
            if (!InputWaiting())
                out.Flush();
            const std::size_t n = ReadInput(input.data(), input.size());
            if (n == 0)
                break;
            lines.Feed(std::string_view(input.data(), n), run);
        }
        lines.Finish(run);
    } catch (const BadLine& bad) {
        out.Flush();
        Complain("plant-trace: line " + std::to_string(lines.LineNumber()) + ": " + bad.what + "\n");
        return 2;
    } catch (const ReadError& error) {
        out.Flush();
        Complain("plant-trace: " + error.what + "\n");
        return 1;
    }
    out.Flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Output out;
    try {
        if (argc == 2 && std::string_view(argv[1]) == "--help") {
            out.Write(Usage);
            out.Flush();
            return 0;
        }
        if (argc == 2 && std::string_view(argv[1]) == "--version") {
            out.Write("plant-trace " KELVARA_VERSION "\n");
            out.Flush();
            return 0;
        }
        if (argc > 1) {
            const std::string_view first(argv[1]);
            const char* extra = first == "--help" || first == "--version" ? argv[2] : argv[1];
            Complain("plant-trace: unexpected argument " + Quote(extra) +
                     ": the script comes on standard input\n"
                     "usage: plant-trace < SCRIPT, plant-trace --help or plant-trace --version\n");
            return 2;
        }
        return Trace(out);
    } catch (const WriteError& error) {
        Complain("plant-trace: " + error.what + "\n");
        return 1;
    }
}
