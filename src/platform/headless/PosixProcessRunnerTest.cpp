// Real processes under the runner, with stand-in programs (shell scripts) that sleep, ignore
// SIGTERM or start children of their own; every test checks that no process of the run
// survives.
#include "platform/headless/PosixProcessRunner.h"
#include "testing/ProcessState.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace szt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each Scratch is a fresh directory under the system temp directory, removed with everything in it
// when the test ends; Script writes an executable sh script into it, and Pids names the file the
// scripts append their pids to.
struct Scratch {
    fs::path path;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "szt-runner-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a copy of the
        // pattern.
        path = mkdtemp(pattern.data());
    }
    ~Scratch() { fs::remove_all(path); }
    std::string Script(const std::string& name, const std::string& body) const {
        fs::path p = path / name;
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        // owner_all makes the script readable, writable and executable by its owner only, enough
        // for the runner to start it by its #! line.
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
    std::string Pids() const { return (path / "pids").string(); }
};

// A program that ignores SIGTERM and starts two children that ignore it too; it writes the
// three pids, then waits.
const char* kStubborn =
    "trap '' TERM\n"
    "sleep 300 & echo $! >> \"$1\"\n"
    "sh -c 'trap \"\" TERM; sleep 300' & echo $! >> \"$1\"\n"
    "echo $$ >> \"$1\"\n"
    "wait\n";

// Scripts append one pid per line, so the whole file is read again on each try, every 10 ms and at
// most 1000 times (about 10 s); fewer than `count` pids may come back, and callers assert the
// size.
std::vector<pid_t> WaitForPids(const std::string& file, size_t count) {
    std::vector<pid_t> pids;
    for (int i = 0; i < 1000 && pids.size() < count; ++i) {
        std::this_thread::sleep_for(10ms);
        pids.clear();
        std::ifstream in(file);
        for (pid_t p; in >> p;) pids.push_back(p);
    }
    return pids;
}

// All pids are checked before the deadline is, so a set that has ended passes even when the
// deadline has already gone by.
bool AllEnd(const std::vector<pid_t>& pids, std::chrono::milliseconds within) {
    auto end = std::chrono::steady_clock::now() + within;
    for (;;) {
        bool all = true;
        for (pid_t p : pids) all = all && ProcessEnded(p);
        if (all) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
}

// A normal exit reports its code (3); a program ended by a signal reports 128 plus the signal, 128
// + 9 = 137 for SIGKILL; a missing file and a #! naming no real interpreter both come back as no
// id.
TEST(PosixProcessRunner, ReportsExitStatusAndAProgramThatCannotStart) {
    Scratch s;
    PosixProcessRunner runner;
    auto id = runner.Start({s.Script("exit3", "exit 3")});
    ASSERT_TRUE(id);
    EXPECT_TRUE(runner.Wait(*id, 10000));
    EXPECT_EQ(runner.ExitStatus(*id), 3);
    auto killed = runner.Start({s.Script("killed", "kill -9 $$")});
    ASSERT_TRUE(killed);
    EXPECT_TRUE(runner.Wait(*killed, 10000));
    EXPECT_EQ(runner.ExitStatus(*killed), 128 + SIGKILL);
    EXPECT_FALSE(runner.Start({(s.path / "missing").string()}));
    const std::string noInterpreter = (s.path / "no-interpreter").string();
    std::ofstream(noInterpreter) << "#!/nonexistent/shell\n";
    fs::permissions(noInterpreter, fs::perms::owner_all);
    EXPECT_FALSE(runner.Start({noInterpreter})) << "exec fails: reported as not started";
}

// Reads until end of file, retrying reads broken by a signal and stopping on any other error, then
// closes fd; end of file comes only once every writer of the pipe has closed it.
std::string ReadAll(int fd) {
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return out;
}

TEST(PosixProcessRunner, CapturedOutputHoldsStandardOutputAndErrorsAndEndsWithTheRun) {
    Scratch s;
    PosixProcessRunner runner;
    int fd = -1;
    // An argument with blanks, quotes and ";" reaches the program as one argument.
    auto id = runner.StartCapturingOutput({s.Script("talk", "echo \"out $1\"; echo err >&2"), "a \"b\"; c"}, fd);
    ASSERT_TRUE(id);
    ASSERT_GE(fd, 0);
    // Standard output and standard error share the one pipe, so the echo written first comes
    // first.
    EXPECT_EQ(ReadAll(fd), "out a \"b\"; c\nerr\n");
    EXPECT_TRUE(runner.Wait(*id, 10000));

    // A run ended from here closes the pipe too: the reader is never left waiting.
    auto sleeper = runner.StartCapturingOutput({s.Script("sleeper", "echo started; exec sleep 60")}, fd);
    ASSERT_TRUE(sleeper);
    std::string got;
    // ReadAll blocks until end of file, so it runs on its own thread; join returns only once
    // Terminate has ended the run and with it the pipe's last writer.
    std::thread reader([&] { got = ReadAll(fd); });
    std::this_thread::sleep_for(100ms);
    runner.Terminate(*sleeper);
    reader.join();
    EXPECT_EQ(got, "started\n");

    // fd was closed by ReadAll; a run that cannot start is expected to set it to -1.
    EXPECT_FALSE(runner.StartCapturingOutput({(s.path / "missing").string()}, fd));
    EXPECT_EQ(fd, -1);
}

TEST(PosixProcessRunner, AnEnvironmentGivenAtTheStartIsAddedToTheProgramsOwn) {
    Scratch s;
    PosixProcessRunner runner;
    // The variables are set only around Start: a value seen afterwards was copied at the start,
    // SZT_RUNNER_SET shows a given entry replacing the inherited one, and "a=b" shows that only
    // the first '=' separates name from value.
    setenv("SZT_RUNNER_KEPT", "kept", 1);
    setenv("SZT_RUNNER_SET", "old", 1);
    const std::string out = (s.path / "env.txt").string();
    auto id = runner.StartWithEnvironment(
        {s.Script("env", "printf '%s|%s|%s' \"$SZT_RUNNER_KEPT\" \"$SZT_RUNNER_SET\" \"$SZT_RUNNER_NEW\" > \"$1\""), out},
        {"SZT_RUNNER_SET=new value", "SZT_RUNNER_NEW=a=b"});
    unsetenv("SZT_RUNNER_KEPT");
    unsetenv("SZT_RUNNER_SET");
    ASSERT_TRUE(id);
    ASSERT_TRUE(runner.Wait(*id, 10000));
    std::ifstream in(out);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "kept|new value|a=b");
}

TEST(PosixProcessRunner, TerminateKillsAProgramThatIgnoresTermWithItsChildren) {
    Scratch s;
    PosixProcessRunner runner;
    auto id = runner.Start({s.Script("stubborn", kStubborn), s.Pids()});
    ASSERT_TRUE(id);
    auto pids = WaitForPids(s.Pids(), 3);
    ASSERT_EQ(pids.size(), 3u);
    // The three pids are the script and its two children, all ignoring SIGTERM, so only the
    // SIGKILL after kGraceTime (3000 ms) can end them.
    runner.Terminate(*id);  // bounded: SIGTERM, then SIGKILL after the grace time
    EXPECT_FALSE(runner.IsRunning(*id));
    EXPECT_TRUE(AllEnd(pids, 2s));
}

TEST(PosixProcessRunner, WhatAProgramLeavesRunningEndsWithIt) {
    Scratch s;
    PosixProcessRunner runner;
    // The script leaves a sleep running in its group and exits 0; that sleep must still end once
    // the program has.
    auto id = runner.Start({s.Script("leaves", "sleep 300 & echo $! >> \"$1\"\nexit 0"), s.Pids()});
    ASSERT_TRUE(id);
    auto pids = WaitForPids(s.Pids(), 1);
    ASSERT_EQ(pids.size(), 1u);
    EXPECT_TRUE(runner.Wait(*id, 10000));
    EXPECT_EQ(runner.ExitStatus(*id), 0);
    EXPECT_TRUE(AllEnd(pids, 2s));
}

// The starter is killed outright (it cannot clean up): the runs it started end anyway.
TEST(PosixProcessRunner, NothingOutlivesAStarterKilledOutright) {
    Scratch s;
    const std::string stubborn = s.Script("stubborn", kStubborn);
    // The forked child plays the starting program; being killed with SIGKILL, its runner's
    // destructor never runs, so only the guard's parent-death signal can end the run, and the
    // allowance covers SIGTERM, the grace time and SIGKILL.
    pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        PosixProcessRunner runner;
        if (!runner.Start({stubborn, s.Pids()})) _exit(1);
        pause();
        _exit(0);
    }
    auto pids = WaitForPids(s.Pids(), 3);
    ASSERT_EQ(pids.size(), 3u);
    kill(starter, SIGKILL);
    waitpid(starter, nullptr, 0);
    EXPECT_TRUE(AllEnd(pids, PosixProcessRunner::kGraceTime + 3s));
}

}  // namespace
}  // namespace szt
