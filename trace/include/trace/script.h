// SPDX-License-Identifier: MIT
// plant-trace's script: reading and parsing it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The script on standard input: its bytes, its lines and words, and the
// commands they make.
namespace trace {

inline constexpr long MaxDays = 100000000;
inline constexpr std::size_t MaxLineBytes = 4096;  // line end not counted
inline constexpr int MaxWords = 4;

struct ReadError {
    std::string what;
};

struct BadLine {
    std::string what;
};

// The number of bytes read, 0 at the end of the input.
std::size_t ReadInput(char* buffer, std::size_t size);

// A line's words; one past MaxWords is kept, to be named in the refusal.
struct Words {
    std::array<std::string_view, MaxWords + 1> word;
    int count = 0;
};

// What one line asks for: a new game, or the three controls (each 0 to 100)
// and the days to run with them.
struct Command {
    bool newGame = false;
    int rods = 0;
    int pump1 = 0;
    int pump2 = 0;
    long days = 0;
};

// Throws BadLine for words that make no command.
Command ParseLine(const Words& words);

// Throws BadLine, naming the first extra word, for more words than the
// line's command takes.
void CheckWordCount(const Words& words);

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
                TooLong();
            if (comment_)
                continue;
            if (c == ' ' || (c >= '\t' && c <= '\r')) {
                // A word past the most any command takes is refused once it
                // is whole, so that the refusal can name it.
                if (inWord_ && count_ > MaxWords)
                    CheckWordCount(LineWords());
                inWord_ = false;
                continue;
            }
            if (!inWord_) {
                if (count_ == 0 && c == '#') {
                    comment_ = true;
                    continue;
                }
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
    Words LineWords() const
    {
        Words words;
        words.count = count_;
        for (int i = 0; i < count_; ++i)
            words.word[i] = std::string_view(text_.data() + starts_[i], ends_[i] - starts_[i]);
        return words;
    }

    template <typename OnLine>
    void EndLine(OnLine& onLine)
    {
        if (count_ > 0)
            onLine(LineWords());
        ++number_;
        bytes_ = used_ = 0;
        count_ = 0;
        inWord_ = comment_ = false;
    }

    [[noreturn]] static void TooLong();

    std::vector<char> text_;  // the words' bytes, one after another
    std::array<std::size_t, MaxWords + 1> starts_{};
    std::array<std::size_t, MaxWords + 1> ends_{};
    std::size_t used_ = 0;
    std::size_t bytes_ = 0;
    int count_ = 0;
    bool inWord_ = false;
    bool comment_ = false;
    long number_ = 1;
};

}  // namespace trace
