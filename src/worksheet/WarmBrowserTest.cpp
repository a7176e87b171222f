// When the program starts its browser broker, what its converters are told, and that the
// broker ends with the run. A stand-in broker script records its pid and makes the socket file.
#include "worksheet/WarmBrowser.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/headless/PosixProcessRunner.h"

namespace szt {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Scratch {
    fs::path path;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "szt-warm-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Scratch() { fs::remove_all(path); }
    // "$1" is the socket path the program passes.
    std::string Broker(const std::string& body) const {
        fs::path p = path / "broker";
        std::ofstream(p) << "#!/bin/sh\necho $$ >> \"" << (path / "pids").string() << "\"\n" << body << "\n";
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
    std::vector<pid_t> Pids() const {
        std::ifstream in(path / "pids");
        std::vector<pid_t> pids;
        for (pid_t p; in >> p;) pids.push_back(p);
        return pids;
    }
};

WarmBrowserSettings Settings(const Scratch& s, bool forced) {
    WarmBrowserSettings settings;
    settings.chromiumForced = forced;
    settings.tempRoot = s.path.string();
    return settings;
}

bool Gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

TEST(WarmBrowser, StartsTheBrokerOnlyOnceTheRunPrintsWithChromiumAndEndsItWithTheRun) {
    Scratch s;
    const std::string broker = s.Broker(": > \"$1\"\nexec sleep 60");
    PosixProcessRunner processes;
    std::string folder;
    {
        WarmBrowser warm(Settings(s, false));
        // The converter prints the pages itself: it is only told where a broker would be.
        std::vector<std::string> environment = warm.PrepareConversion(processes, broker);
        folder = warm.Folder();
        ASSERT_EQ(environment, std::vector<std::string>{"SZT_BROWSER_BROKER=" + folder + "/browser.sock"});
        struct stat info{};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_FALSE(warm.Broker());
        EXPECT_EQ(warm.PrepareConversion(processes, broker), environment);
        EXPECT_FALSE(warm.Broker());
        EXPECT_TRUE(s.Pids().empty());

        // A converter went to Chromium and found no broker: the next conversion has one, ready.
        std::ofstream(fs::path(folder) / "chromium-wanted");
        EXPECT_EQ(warm.PrepareConversion(processes, broker), environment);
        ASSERT_TRUE(warm.Broker());
        EXPECT_TRUE(fs::exists(folder + "/browser.sock"));
        const auto id = *warm.Broker();
        warm.PrepareConversion(processes, broker);
        EXPECT_EQ(warm.Broker(), id) << "one broker for the run";
        ASSERT_EQ(s.Pids().size(), 1u);
        EXPECT_FALSE(Gone(s.Pids()[0]));
    }
    // The run is over: the broker has ended and its folder is gone.
    ASSERT_EQ(s.Pids().size(), 1u);
    EXPECT_TRUE(Gone(s.Pids()[0]));
    EXPECT_FALSE(fs::exists(folder));
}

TEST(WarmBrowser, ForcedBrowserIdleEndsFailuresAndSwitchingOff) {
    Scratch s;
    PosixProcessRunner processes;
    {
        // Every page goes to Chromium: the broker is there for the first conversion.
        WarmBrowser warm(Settings(s, true));
        warm.PrepareConversion(processes, s.Broker(": > \"$1\"\nexec sleep 60"));
        EXPECT_TRUE(warm.Broker());
        warm.End();
        EXPECT_FALSE(warm.Broker());
        ASSERT_EQ(s.Pids().size(), 1u);
        EXPECT_TRUE(Gone(s.Pids()[0]));
    }
    {
        // A broker that ended by itself after idling is started again when needed; one that
        // keeps failing is given up after three tries.
        fs::remove(s.path / "pids");
        WarmBrowser idle(Settings(s, true));
        const std::string quits = s.Broker(": > \"$1\"\nexit 0");
        for (int i = 0; i < 5; ++i) {
            idle.PrepareConversion(processes, quits);
            processes.WaitAll(5000);
        }
        EXPECT_EQ(s.Pids().size(), 5u);
        fs::remove(s.path / "pids");
        WarmBrowser failing(Settings(s, true));
        const std::string fails = s.Broker("exit 1");
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(failing.PrepareConversion(processes, fails).empty()) << "the converter still learns the socket";
            processes.WaitAll(5000);
        }
        EXPECT_EQ(s.Pids().size(), 3u);
    }
    WarmBrowserSettings off = Settings(s, true);
    off.enabled = false;
    WarmBrowser warm(off);
    EXPECT_TRUE(warm.PrepareConversion(processes, s.Broker("exit 0")).empty());
    EXPECT_FALSE(warm.Broker());
    EXPECT_TRUE(warm.Folder().empty());
}

}  // namespace
}  // namespace szt
