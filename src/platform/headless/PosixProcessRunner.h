#pragma once
/// Real processes on a POSIX system, started with posix_spawn from an argument vector. The
/// runner remembers every process it started (id, argument vector, exit status) and ends
/// the ones still running when it is destroyed.
#include <mutex>
#include <vector>

#include "platform/ProcessRunner.h"

namespace szt {

class PosixProcessRunner : public ProcessRunner {
public:
    PosixProcessRunner() = default;
    PosixProcessRunner(const PosixProcessRunner&) = delete;
    PosixProcessRunner& operator=(const PosixProcessRunner&) = delete;
    ~PosixProcessRunner() override;

    std::optional<ProcessId> Start(const std::vector<std::string>& argv) override;
    bool IsRunning(ProcessId id) override;
    std::optional<int> ExitStatus(ProcessId id) override;
    bool Wait(ProcessId id, int timeoutMs) override;
    void Terminate(ProcessId id) override;
    void TerminateAll() override;

    struct Record {
        ProcessId id;
        std::vector<std::string> argv;
        std::optional<int> exitStatus;
    };
    /// Every process started so far, in start order (statuses as last polled).
    std::vector<Record> Started();
    /// Blocks until every started process has ended or `timeoutMs` has passed.
    bool WaitAll(int timeoutMs);

private:
    Record* Find(ProcessId id);
    void Poll(Record& r, bool block);

    std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace szt
