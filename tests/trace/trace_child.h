// SPDX-License-Identifier: MIT
// The built plant-trace as a child process.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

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

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

// Runs the built plant-trace (PLANT_TRACE) as a child process with the
// standard input and output a test asks for, and reads back what it wrote.
namespace trace_child {

using Clock = std::chrono::steady_clock;

// A failure guard only: every run here ends in well under a second.
constexpr auto Guard = std::chrono::seconds(60);

struct Result {
    std::string out;
    std::string err;
    int status;  // -1 unless the tool exited on its own
    long peakKiB;
};

enum class In { Pipe, Terminal, Directory, Closed };
enum class Out { Pipe, Full, Closed, BrokenPipe };

struct Launch {
    std::vector<std::string> args;
    In in = In::Pipe;
    Out out = Out::Pipe;
    bool limitAddressSpace = false;  // as `ulimit -v 200000`
};

inline void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// The built tool as a child process: we hold the other ends of its pipes
// (or of its terminal) and never wait past the guard.
class Child {
public:
    explicit Child(const Launch& setup) : deadline_(Clock::now() + Guard)
    {
        int inChild = -1;
        if (setup.in == In::Pipe) {
            int ends[2];
            EXPECT_EQ(pipe(ends), 0);
            inChild = ends[0];
            in_ = ends[1];
        } else if (setup.in == In::Terminal) {
            terminal_ = true;
            in_ = posix_openpt(O_RDWR | O_NOCTTY);
            EXPECT_GE(in_, 0);
            EXPECT_EQ(grantpt(in_), 0);
            EXPECT_EQ(unlockpt(in_), 0);
            inChild = open(ptsname(in_), O_RDWR | O_NOCTTY);
            termios mode{};
            tcgetattr(inChild, &mode);
            mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);  // what we type need not come back
            tcsetattr(inChild, TCSANOW, &mode);
        } else if (setup.in == In::Directory) {
            inChild = open(".", O_RDONLY);
        }
        int outChild = -1;
        if (setup.out == Out::Pipe || setup.out == Out::BrokenPipe) {
            int ends[2];
            EXPECT_EQ(pipe(ends), 0);
            outChild = ends[1];
            out_ = ends[0];
            if (setup.out == Out::BrokenPipe) {
                close(out_);
                out_ = -1;
            }
        } else if (setup.out == Out::Full) {
            outChild = open("/dev/full", O_WRONLY);
        }
        int errEnds[2];
        EXPECT_EQ(pipe(errEnds), 0);
        err_ = errEnds[0];

        std::vector<char*> argv{const_cast<char*>(PLANT_TRACE)};
        for (const std::string& arg : setup.args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // Moved clear of 0 to 2 first, so that no dup2 below overwrites another.
            const int from[3] = {inChild < 0 ? -1 : fcntl(inChild, F_DUPFD, 10),
                                 outChild < 0 ? -1 : fcntl(outChild, F_DUPFD, 10), fcntl(errEnds[1], F_DUPFD, 10)};
            for (int fd = 0; fd < 3; ++fd) {
                if (from[fd] < 0)
                    close(fd);
                else
                    dup2(from[fd], fd);
            }
            for (int fd = 3; fd < 1024; ++fd)
                close(fd);
            if (setup.out == Out::BrokenPipe)
                std::signal(SIGPIPE, SIG_IGN);
            if (setup.limitAddressSpace) {
                const rlimit limit{200000 * 1024L, 200000 * 1024L};
                setrlimit(RLIMIT_AS, &limit);
            }
            execv(PLANT_TRACE, argv.data());
            _exit(127);
        }
        for (const int fd : {inChild, outChild, errEnds[1]})
            if (fd >= 0)
                close(fd);
        if (in_ >= 0)
            SetNonBlocking(in_);
        if (out_ >= 0)
            SetNonBlocking(out_);
        SetNonBlocking(err_);
    }

    ~Child()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (const int fd : {in_, out_, err_})
            if (fd >= 0)
                close(fd);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Writes input while reading what comes back; stops early once the tool
    // no longer reads. Returns how much of it went in.
    std::size_t Write(std::string_view input)
    {
        std::size_t done = 0;
        while (done < input.size() && in_ >= 0) {
            if (!Poll(true))
                break;
            const ssize_t n = write(in_, input.data() + done, input.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n < 0 && errno == EPIPE)
                break;
        }
        return done;
    }

    // Ends the input: at a terminal, as a person types the end-of-file key.
    void CloseInput()
    {
        if (terminal_) {
            Write("\x04");
            return;
        }
        close(in_);
        in_ = -1;
    }

    // Waits for whole lines on standard output, none past the count.
    std::string ReadLines(int count)
    {
        while (std::count(out.begin(), out.end(), '\n') < count && out_ >= 0 && Poll(false)) {
        }
        return out;
    }

    // Reads standard output and error to their ends and waits for the exit.
    Result Finish()
    {
        while ((out_ >= 0 || err_ >= 0) && Poll(false)) {
        }
        EXPECT_EQ(out_, -1) << "the tool did not end within the guard";
        Result result{out, err, -1, 0};
        int status = 0;
        rusage usage{};
        for (;;) {
            const pid_t done = wait4(pid_, &status, WNOHANG, &usage);
            if (done == pid_)
                break;
            if (Clock::now() > deadline_) {
                ADD_FAILURE() << "the tool did not exit within the guard";
                return result;
            }
            usleep(1000);
        }
        pid_ = -1;
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.peakKiB = usage.ru_maxrss;
        return result;
    }

    std::string out;
    std::string err;

private:
    // One wait for any of the pipes; false once the guard has passed or,
    // when writing, once standard input can take nothing more.
    bool Poll(bool writing)
    {
        pollfd fds[3] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}, {writing ? in_ : -1, POLLOUT, 0}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        if (left.count() <= 0) {
            ADD_FAILURE() << "the tool did not answer within the guard";
            return false;
        }
        if (poll(fds, 3, static_cast<int>(left.count())) < 0)
            return errno == EINTR;
        Drain(out_, fds[0].revents, out);
        Drain(err_, fds[1].revents, err);
        return !writing || fds[2].revents == 0 || (fds[2].revents & POLLOUT);
    }

    static void Drain(int& fd, short revents, std::string& into)
    {
        if (fd < 0 || revents == 0)
            return;
        char buffer[1 << 16];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EAGAIN) {
            close(fd);
            fd = -1;
        }
    }

    Clock::time_point deadline_;
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    bool terminal_ = false;
};

// Runs the tool with the script on standard input, then its end.
inline Result RunWith(const Launch& setup, std::string_view script)
{
    // A tool that stops reading must not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    Child child(setup);
    child.Write(script);
    if (setup.in == In::Pipe)
        child.CloseInput();
    return child.Finish();
}

}  // namespace trace_child
