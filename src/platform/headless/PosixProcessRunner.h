#pragma once
/// Real processes on a POSIX (Linux) system, started from an argument vector. The runner
/// remembers every process it started (id, argument vector, exit status) and ends the ones
/// still running when it is destroyed.
///
/// Each program runs under a small guard process of its own, which leads a new process
/// group holding the program and everything the program starts (a converter's browser, a
/// shell script's children). Nothing of a run outlives the program that started it:
///  - Terminate sends SIGTERM to the group and SIGKILL a few seconds later;
///  - when the starting program dies, even by SIGKILL, the kernel tells the guard (a
///    parent-death signal), and the guard ends the group the same way;
///  - when the program ends by itself, anything it left behind in its group gets SIGTERM.
/// The parent-death signal follows the thread that called Start: start processes from a
/// thread that lives as long as they should (the user-interface thread, the CLI's main
/// thread), never from a short-lived worker.
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/ProcessRunner.h"

namespace szt {

class PosixProcessRunner : public ProcessRunner {
public:
    /// How long a program asked to end (SIGTERM) may take before its group is killed.
    static constexpr std::chrono::milliseconds kGraceTime{3000};

    PosixProcessRunner() = default;
    PosixProcessRunner(const PosixProcessRunner&) = delete;
    PosixProcessRunner& operator=(const PosixProcessRunner&) = delete;
    ~PosixProcessRunner() override;

    std::optional<ProcessId> Start(const std::vector<std::string>& argv) override;
    std::optional<ProcessId> StartWithEnvironment(const std::vector<std::string>& argv,
                                                  const std::vector<std::string>& environment) override;
    std::optional<ProcessId> StartCapturingOutput(const std::vector<std::string>& argv, int& output) override;
    bool IsRunning(ProcessId id) override;
    std::optional<int> ExitStatus(ProcessId id) override;
    bool Wait(ProcessId id, int timeoutMs) override;
    void Terminate(ProcessId id) override;
    void TerminateAll() override;

    struct Record {
        ProcessId id;     ///< the guard's pid
        ProcessId group;  ///< the run's process group (the program's own pid)
        std::vector<std::string> argv;
        std::optional<int> exitStatus;
    };
    /// Every process started so far, in start order (statuses as last polled).
    std::vector<Record> Started();
    /// Blocks until every started process has ended or `timeoutMs` has passed.
    bool WaitAll(int timeoutMs);

private:
    std::optional<ProcessId> StartWith(const std::vector<std::string>& argv, int outputFd,
                                       const std::vector<std::string>& environment);
    Record* Find(ProcessId id);
    void Poll(Record& r, bool block);

    std::mutex startMutex_;
    std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace szt
