#pragma once
/// Runs one job at a time on a worker thread. The worker clears the completion flag, runs
/// the work and sets the flag; a waiting timer stage polls the flag.
#include <atomic>
#include <functional>
#include <thread>

namespace szt {

class JobRunner {
public:
    JobRunner() = default;
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;
    ~JobRunner() { Wait(); }

    /// Starts `work`; false, and nothing started, while an earlier job still runs.
    bool Start(std::atomic<int>& doneFlag, std::function<void()> work);
    bool Running() const { return running_.load(); }
    /// Blocks until the current job (if any) has ended.
    void Wait();

private:
    std::thread worker_;
    std::atomic<bool> running_{false};
};

}  // namespace szt
