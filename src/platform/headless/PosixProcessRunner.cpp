#include "platform/headless/PosixProcessRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace szt {

PosixProcessRunner::~PosixProcessRunner() { TerminateAll(); }

std::optional<ProcessRunner::ProcessId> PosixProcessRunner::Start(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return std::nullopt;
    // posix_spawn reports a missing program only through the child's exit on some C
    // libraries; checking first gives the caller a clear "could not start".
    if (access(argv[0].c_str(), X_OK) != 0) return std::nullopt;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Started hidden: no input, and the standard output (where the CLI prints its results)
    // is not the child's to write; its error output stays visible.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    records_.push_back(Record{pid, argv, std::nullopt});
    return pid;
}

PosixProcessRunner::Record* PosixProcessRunner::Find(ProcessId id) {
    for (auto& r : records_)
        if (r.id == id) return &r;
    return nullptr;
}

void PosixProcessRunner::Poll(Record& r, bool block) {
    if (r.exitStatus) return;
    int status = 0;
    pid_t got = waitpid(static_cast<pid_t>(r.id), &status, block ? 0 : WNOHANG);
    if (got == static_cast<pid_t>(r.id)) {
        if (WIFEXITED(status)) r.exitStatus = WEXITSTATUS(status);
        else if (WIFSIGNALED(status)) r.exitStatus = 128 + WTERMSIG(status);
        else r.exitStatus = -1;
    } else if (got < 0) {
        r.exitStatus = -1;  // reaped elsewhere or gone: it no longer runs
    }
}

bool PosixProcessRunner::IsRunning(ProcessId id) {
    std::lock_guard lock(mutex_);
    Record* r = Find(id);
    if (!r) return false;
    Poll(*r, false);
    return !r->exitStatus;
}

std::optional<int> PosixProcessRunner::ExitStatus(ProcessId id) {
    std::lock_guard lock(mutex_);
    Record* r = Find(id);
    if (!r) return std::nullopt;
    Poll(*r, false);
    return r->exitStatus;
}

bool PosixProcessRunner::Wait(ProcessId id, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (IsRunning(id)) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void PosixProcessRunner::Terminate(ProcessId id) {
    std::lock_guard lock(mutex_);
    Record* r = Find(id);
    if (!r) return;
    Poll(*r, false);
    if (r->exitStatus) return;
    kill(static_cast<pid_t>(r->id), SIGTERM);
    Poll(*r, true);
}

void PosixProcessRunner::TerminateAll() {
    std::vector<ProcessId> ids;
    {
        std::lock_guard lock(mutex_);
        for (const auto& r : records_) ids.push_back(r.id);
    }
    for (ProcessId id : ids) Terminate(id);
}

std::vector<PosixProcessRunner::Record> PosixProcessRunner::Started() {
    std::lock_guard lock(mutex_);
    for (auto& r : records_) Poll(r, false);
    return records_;
}

bool PosixProcessRunner::WaitAll(int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        bool running = false;
        for (const auto& r : Started()) running = running || !r.exitStatus;
        if (!running) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace szt
