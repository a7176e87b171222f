#include "platform/headless/PosixProcessRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <thread>

namespace szt {
namespace {

using std::chrono::milliseconds;

// Everything from here to StartGuarded's fork runs in the forked child of a program that may
// have many threads: only async-signal-safe calls (no allocation, no locks, no stdio).

long NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

void SleepMs(long ms) {
    timespec t{ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// The guard is a forked copy of a program with threads; it ends with the bare system call, so
// that nothing of the starter's exit machinery (exit handlers, a sanitizer's leak report on
// threads that only the starter has) runs in it or changes the status it reports.
[[noreturn]] void ExitGuard(int status) {
    syscall(SYS_exit_group, status);
    _exit(status);
}

void ResetSignals() {
    struct sigaction dfl = {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int s = 1; s < NSIG; ++s)
        if (s != SIGKILL && s != SIGSTOP) sigaction(s, &dfl, nullptr);
}

// Reaps every ended child; returns the worker's wait status once it has been reaped.
bool ReapChildren(pid_t worker, int& workerStatus) {
    bool reaped = false;
    for (;;) {
        int status = 0;
        pid_t got = waitpid(-1, &status, WNOHANG);
        if (got <= 0) return reaped;
        if (got == worker) {
            workerStatus = status;
            reaped = true;
        }
    }
}

// True while some process of the group still runs (ended ones were reaped above: the guard
// is their subreaper).
bool GroupAlive(pid_t group, pid_t worker, int& workerStatus, bool& workerDone) {
    if (ReapChildren(worker, workerStatus)) workerDone = true;
    return kill(-group, 0) == 0;
}

// Asks the group to end, waits up to the grace time, then kills what is left.
void EndGroup(pid_t group, pid_t worker, int& workerStatus, bool& workerDone, long graceMs) {
    kill(-group, SIGTERM);
    const long deadline = NowMs() + graceMs;
    while (GroupAlive(group, worker, workerStatus, workerDone) && NowMs() < deadline) SleepMs(20);
    if (GroupAlive(group, worker, workerStatus, workerDone)) {
        kill(-group, SIGKILL);
        // Killed processes take a moment to die; the guard reaps them before it reports the
        // run ended, so that nothing of it is seen running afterwards.
        const long killDeadline = NowMs() + 2000;
        while (GroupAlive(group, worker, workerStatus, workerDone) && NowMs() < killDeadline) SleepMs(5);
    }
    while (!workerDone) {
        int status = 0;
        if (waitpid(worker, &status, 0) == worker) {
            workerStatus = status;
            workerDone = true;
        } else if (errno != EINTR) {
            break;
        }
    }
}

[[noreturn]] void ExitLike(int status, bool workerDone) {
    if (!workerDone) ExitGuard(128 + SIGTERM);
    if (WIFEXITED(status)) ExitGuard(WEXITSTATUS(status));
    ExitGuard(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 255);
}

// The guard: leads nothing itself; the worker leads the run's process group. It reports the
// worker's pid (then, from the worker, an exec failure) through `report`.
[[noreturn]] void RunGuard(char* const* argv, char* const* envp, pid_t starter, int report, int output, long graceMs) {
    ResetSignals();
    prctl(PR_SET_NAME, "szt-guard");  // in ps it would otherwise pass for a second starter
    sigset_t watched;
    sigemptyset(&watched);
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&watched, s);
    sigprocmask(SIG_SETMASK, &watched, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    if (getppid() != starter) ExitGuard(128 + SIGTERM);  // the starter died before the signal was set

    // A captured run writes its output and errors into the starter's pipe.
    if (output >= 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    // Nothing the starter holds open stays open in the run: not its lock on the temporary
    // area, not the pipes its own output goes to. Standard input and output become
    // /dev/null (started hidden: the CLI's results are not the program's to write); the
    // error output stays visible.
    if (report > 3) close_range(3, static_cast<unsigned>(report) - 1, 0);
    close_range(static_cast<unsigned>(report) + 1, ~0U, 0);
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        if (output < 0) dup2(null, STDOUT_FILENO);
        if (null > STDERR_FILENO) close(null);
    }

    const pid_t guard = getpid();
    pid_t worker = fork();
    if (worker == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != guard) ExitGuard(127);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(argv[0], argv, envp);
        int err = errno;
        ssize_t ignored = write(report, &err, sizeof err);
        (void)ignored;
        ExitGuard(127);
    }
    if (worker < 0) ExitGuard(127);
    setpgid(worker, worker);  // also here, so that the group exists before any kill below
    ssize_t ignored = write(report, &worker, sizeof worker);
    (void)ignored;
    close(report);

    int workerStatus = 0;
    bool workerDone = false;
    for (;;) {
        int sig = sigwaitinfo(&watched, nullptr);
        if (sig == SIGCHLD) {
            if (ReapChildren(worker, workerStatus)) {
                workerDone = true;
                // Whatever the program left running in its group goes with it.
                if (GroupAlive(worker, worker, workerStatus, workerDone))
                    EndGroup(worker, worker, workerStatus, workerDone, graceMs);
                ExitLike(workerStatus, workerDone);
            }
        } else if (sig == SIGTERM || sig == SIGINT || sig == SIGHUP) {
            // The starter died, or asked this run to end.
            EndGroup(worker, worker, workerStatus, workerDone, graceMs);
            ExitLike(workerStatus, workerDone);
        }
    }
}

}  // namespace

PosixProcessRunner::~PosixProcessRunner() { TerminateAll(); }

std::optional<ProcessRunner::ProcessId> PosixProcessRunner::Start(const std::vector<std::string>& argv) {
    return StartWith(argv, -1, {});
}

std::optional<ProcessRunner::ProcessId> PosixProcessRunner::StartWithEnvironment(
    const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    return StartWith(argv, -1, environment);
}

std::optional<ProcessRunner::ProcessId> PosixProcessRunner::StartCapturingOutput(const std::vector<std::string>& argv,
                                                                                 int& output) {
    output = -1;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    std::optional<ProcessId> id = StartWith(argv, out[1], {});
    // Only the run may hold the write end: the reader sees the end of the output when it ends.
    close(out[1]);
    if (!id) {
        close(out[0]);
        return std::nullopt;
    }
    output = out[0];
    return id;
}

std::optional<ProcessRunner::ProcessId> PosixProcessRunner::StartWith(const std::vector<std::string>& argv,
                                                                      int outputFd,
                                                                      const std::vector<std::string>& environment) {
    if (argv.empty() || argv[0].empty()) return std::nullopt;
    // Checking first gives the caller a clear "could not start" without a process.
    if (access(argv[0].c_str(), X_OK) != 0) return std::nullopt;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // The environment is put together before the fork: the guard may not allocate.
    std::vector<char*> envp;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        bool replaced = false;
        for (const std::string& own : environment) {
            const size_t eq = own.find('=');
            replaced = replaced || (eq != std::string::npos && entry.substr(0, eq + 1) == std::string_view(own).substr(0, eq + 1));
        }
        if (!replaced) envp.push_back(*e);
    }
    for (const std::string& own : environment) envp.push_back(const_cast<char*>(own.c_str()));
    envp.push_back(nullptr);
    // One start at a time: a guard forked meanwhile by another thread would hold this
    // start's pipe open.
    std::lock_guard starting(startMutex_);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t starter = getpid();
    pid_t guard = fork();
    if (guard == 0) {
        close(report[0]);
        RunGuard(args.data(), envp.data(), starter, report[1], outputFd, static_cast<long>(kGraceTime.count()));
    }
    close(report[1]);
    if (guard < 0) {
        close(report[0]);
        return std::nullopt;
    }
    // The worker's pid, then nothing (exec closed the pipe) or the exec's errno.
    pid_t worker = 0;
    int execErr = 0;
    ssize_t got = 0;
    do got = read(report[0], &worker, sizeof worker);
    while (got < 0 && errno == EINTR);
    bool started = got == static_cast<ssize_t>(sizeof worker);
    if (started) {
        do got = read(report[0], &execErr, sizeof execErr);
        while (got < 0 && errno == EINTR);
        started = got == 0;
    }
    close(report[0]);
    if (!started) {
        while (waitpid(guard, nullptr, 0) < 0 && errno == EINTR) {
        }
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    records_.push_back(Record{guard, worker, argv, std::nullopt});
    return guard;
}

PosixProcessRunner::Record* PosixProcessRunner::Find(ProcessId id) {
    for (auto& r : records_)
        if (r.id == id) return &r;
    return nullptr;
}

void PosixProcessRunner::Poll(Record& r, bool block) {
    if (r.exitStatus) return;
    int status = 0;
    pid_t got;
    do got = waitpid(static_cast<pid_t>(r.id), &status, block ? 0 : WNOHANG);
    while (got < 0 && errno == EINTR);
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
    auto end = std::chrono::steady_clock::now() + milliseconds(timeoutMs);
    while (IsRunning(id)) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

void PosixProcessRunner::Terminate(ProcessId id) {
    {
        std::lock_guard lock(mutex_);
        Record* r = Find(id);
        if (!r) return;
        Poll(*r, false);
        if (r->exitStatus) return;
    }
    // Only the guard is signalled from here: it is this process's own child and not yet
    // reaped, so its pid cannot name anything else. It ends the group (SIGTERM, SIGKILL
    // after the grace time) and exits. Should it not, killing it kills the program through
    // the program's parent-death signal.
    kill(static_cast<pid_t>(id), SIGTERM);
    if (!Wait(id, static_cast<int>(kGraceTime.count()) + 2000)) {
        kill(static_cast<pid_t>(id), SIGKILL);
        std::lock_guard lock(mutex_);
        if (Record* r = Find(id)) Poll(*r, true);
    }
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
    auto end = std::chrono::steady_clock::now() + milliseconds(timeoutMs);
    for (;;) {
        bool running = false;
        for (const auto& r : Started()) running = running || !r.exitStatus;
        if (!running) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

}  // namespace szt
